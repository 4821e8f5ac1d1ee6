/*
 * Reads and writes typed settings through the platform's store, choosing the store's int, float or
 * string call at compile time. The template bodies live here, so the instantiations at the end
 * decide which types can be linked.
 */
#include "framework/base/stored.h"

#include <algorithm>
#include <climits>
#include <cstdint>

template <class T>
T Stored<T>::Get() const {
  const platform::Store& store = platform::GetStore();
  if constexpr (std::is_same_v<T, int>) {
    return store.GetInt(key_, fallback_);
  } else if constexpr (std::is_same_v<T, float>) {
    return store.GetFloat(key_, fallback_);
  } else {
    return store.GetString(key_, fallback_);
  }
}

template <class T>
void Stored<T>::Set(const T& value) const {
  platform::Store& store = platform::GetStore();
  if constexpr (std::is_same_v<T, int>) {
    store.SetInt(key_, value);
  } else if constexpr (std::is_same_v<T, float>) {
    store.SetFloat(key_, value);
  } else {
    store.SetString(key_, value);
  }
}

template <class T>
void Stored<T>::Add(int amount) const requires std::is_same_v<T, int> {
  // Clang 14 instantiates this for the other types too, in spite of the constraint.
  if constexpr (std::is_same_v<T, int>) {
    // The sum is taken in 64 bits, where it can't overflow, and then clamped: 2147483647 plus 1
    // stays 2147483647.
    Set(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Get()} + amount, INT_MIN, INT_MAX)));
  }
}

template class Stored<int>;
template class Stored<float>;
template class Stored<std::string>;
