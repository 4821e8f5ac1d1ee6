#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NameValue {
  std::optional<std::string> name;
  std::string value;

  bool operator==(const NameValue&) const = default;
};

// In order; a name may repeat.
using NameValueCollection = std::vector<NameValue>;

namespace HttpUtility {

// A part without "=" is a value without a name, and a value with commas makes a pair of each piece.
NameValueCollection ParseQueryString(std::string_view query);
// The text that parses back to these pairs.
std::string ToQueryString(const NameValueCollection& pairs);

}  // namespace HttpUtility
