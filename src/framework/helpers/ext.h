#pragma once

#include <stdexcept>
#include <string_view>

namespace Zolv {

// The label of one value of an enumeration. The labels are listed by a function beside the enumeration:
//
//   constexpr auto EnumLabels(Stone) { return std::array{EnumLabelAttribute{Stone::Black, "黒"}, ...}; }
template <class Enum>
struct EnumLabelAttribute {
  constexpr EnumLabelAttribute(Enum value, std::string_view label) : value(value), Label(label) {}

  Enum value;
  std::string_view Label;
};

namespace Ext {

// Throws std::invalid_argument for a value without a label.
template <class Enum>
std::string_view ToLabel(Enum value) {
  for (const EnumLabelAttribute<Enum>& attribute : EnumLabels(value)) {
    if (attribute.value == value) return attribute.Label;
  }
  throw std::invalid_argument("属性が設定されていません。");
}

// Passes the value on, unless the predicate holds for it.
template <class T, class Predicate, class Error>
T ThrowIf(T value, Predicate predicate, Error error) {
  if (predicate(value)) throw error;
  return value;
}

}  // namespace Ext
}  // namespace Zolv
