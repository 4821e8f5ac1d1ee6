#pragma once

#include <string>
#include <type_traits>

#include "platform/services.h"

// A value of the settings store, declared once with its key and its default. It caches nothing and never flushes.
//
//   static inline const StoredInt WaitTime{"WaitTimeSave", 180};
//
//   const int seconds = WaitTime();
//   WaitTime.Set(seconds + 10);
template <class T>
class Stored {
 public:
  explicit Stored(std::string key, T fallback = {}) : key_(std::move(key)), fallback_(std::move(fallback)) {}

  const std::string& Key() const { return key_; }
  const T& Default() const { return fallback_; }

  T operator()() const { return Get(); }
  T Get() const;
  void Set(const T& value) const;
  // A count stops at the end of its range.
  void Add(int amount) const requires std::is_same_v<T, int>;

  bool Exists() const { return platform::GetStore().HasKey(key_); }
  void Remove() const { platform::GetStore().DeleteKey(key_); }

 private:
  std::string key_;
  T fallback_;
};

using StoredInt = Stored<int>;
using StoredFloat = Stored<float>;
using StoredString = Stored<std::string>;

// Makes what has been stored survive a crash.
inline void FlushStore() { platform::GetStore().Flush(); }
