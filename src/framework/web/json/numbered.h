#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Zolv {

// A run of like fields that the wire calls "int01", "int02" and so on. They count from 1, as their names do.
template <class T, std::size_t Count>
struct Numbered {
  static constexpr int Last = Count;

  std::array<T, Count> values{};

  T& operator[](int number) { return values.at(number - 1); }
  const T& operator[](int number) const { return values.at(number - 1); }

  bool operator==(const Numbered&) const = default;
};

// "int" and 7 give "int07".
inline std::string NumberedName(std::string_view stem, int number) {
  return std::string(stem) + (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace Zolv
