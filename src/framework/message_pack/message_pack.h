#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/runtime/date_time.h"

// Records as MessagePack arrays. A record lists its members once, in the order of their keys:
//
//   auto Keys() { return std::tie(spot, language, MessagePack::Unused, rows); }
//
// A member is a bool, int, string, date or record, or an optional or vector of these. None is written as nil.
namespace MessagePack {

using Bytes = std::vector<std::uint8_t>;

// Bytes that aren't MessagePack, or not of the record's form.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Holds the place of a key that no member has: written as nil, and skipped whatever it holds.
inline constexpr struct UnusedKey {
} Unused;

namespace detail {

struct Value;
using Array = std::vector<Value>;
// Any kind of value that no member can take.
struct Foreign {};
struct Value {
  std::variant<std::monostate, bool, int, std::string, engine::DateTime, Array, Foreign> held;
};

Bytes Encode(const Value& value);
Value Decode(std::span<const std::uint8_t> bytes);

template <class T>
const T& As(const Value& value) {
  if (const T* held = std::get_if<T>(&value.held)) return *held;
  throw FormatError("a MessagePack value is not of its member's type");
}

// A struct, so that its overloads can call each other in any order.
struct Members {
  static Value Write(UnusedKey) { return {}; }
  static void Read(const Value&, UnusedKey) {}

  template <class T>
  static Value Write(std::optional<T>& member) {
    return member ? Write(*member) : Value();
  }
  template <class T>
  static void Read(const Value& value, std::optional<T>& member) {
    member.reset();
    if (!std::holds_alternative<std::monostate>(value.held)) Read(value, member.emplace());
  }

  template <class T>
  static Value Write(std::vector<T>& list) {
    Array array;
    for (T& element : list) array.push_back(Write(element));
    return {std::move(array)};
  }
  template <class T>
  static void Read(const Value& value, std::vector<T>& list) {
    for (const Value& element : As<Array>(value)) Read(element, list.emplace_back());
  }

  template <class T>
  requires(!std::is_const_v<T>) static Value Write(T& member) {
    if constexpr (requires { member.Keys(); }) {
      return std::apply([](auto&... keys) { return Value{Array{Write(keys)...}}; }, member.Keys());
    } else {
      return {member};
    }
  }
  template <class T>
  requires(!std::is_const_v<T>) static void Read(const Value& value, T& member) {
    if constexpr (requires { member.Keys(); }) {
      // An older or newer writer may have known fewer or more keys.
      const auto& array = As<Array>(value);
      std::size_t key = 0;
      std::apply([&](auto&... keys) { ((key < array.size() ? Read(array[key++], keys) : void()), ...); },
                 member.Keys());
    } else {
      member = As<T>(value);
    }
  }
};

}  // namespace detail

template <class T>
Bytes Serialize(T record) {
  return detail::Encode(detail::Members::Write(record));
}

// None for nil. Throws FormatError.
template <class T>
std::optional<T> Deserialize(std::span<const std::uint8_t> bytes) {
  std::optional<T> record;
  detail::Members::Read(detail::Decode(bytes), record);
  return record;
}

}  // namespace MessagePack
