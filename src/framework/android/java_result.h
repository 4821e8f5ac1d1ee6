#pragma once

#include <exception>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/java/java_bridge.h"

namespace Zolv::Android {

// A Java String. None and empty reach the servers differently: a form leaves out a field that has no value.
using JavaString = std::optional<std::string>;

// The result of a Java call, or Result's default when the call fails in any way. Result is void, bool, a number or
// JavaString.
template <typename Result, typename Call>
Result ResultOrDefault(Call call) {
  try {
    const platform::JavaValue value = call();
    if constexpr (std::is_same_v<Result, JavaString>) {
      return platform::JavaCast<std::string>(value);
    } else if constexpr (!std::is_void_v<Result>) {
      return platform::JavaCast<Result>(value);
    }
  } catch (const std::exception&) {
    return Result();
  }
}

}  // namespace Zolv::Android
