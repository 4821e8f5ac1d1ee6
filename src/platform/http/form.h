#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FormField {
  std::string name;
  std::string value;

  bool operator==(const FormField&) const = default;
};

// Fields in the order they are sent. A name may repeat.
using Form = std::vector<FormField>;

// Writes every byte as %XX but letters, digits, "-._~" and those in `kept`.
std::string PercentEncode(std::string_view text, std::string_view kept = {});

// As application/x-www-form-urlencoded.
std::string EncodeForm(const Form& form);
Form DecodeForm(std::string_view text);
// One name or value of such a text. A "%" without two hexadecimal digits stands for itself.
std::string DecodeFormText(std::string_view text);

}  // namespace platform
