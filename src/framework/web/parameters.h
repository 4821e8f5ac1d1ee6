#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/web/json/numbered.h"
#include "platform/http/form.h"

namespace Zolv {

// The name or the value of a form field, as the text that is sent. A value may also be none, or an array.
class Parameter {
 public:
  Parameter(std::nullopt_t) {}
  Parameter(const char* text) : texts_{text} {}
  Parameter(std::string_view text) : texts_{std::string(text)} {}
  Parameter(const std::string& text) : texts_{text} {}
  template <std::signed_integral Integer>
  Parameter(Integer number) : texts_{std::to_string(number)} {}
  template <class T>
  Parameter(const std::optional<T>& value) : Parameter(value ? Parameter(*value) : Parameter(std::nullopt)) {}

  // Sent as one field an element, all under the same name. An element that is none is sent empty.
  static Parameter Array(const std::vector<Parameter>& elements);

  // One for each field that it makes.
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
  bool isArray_ = false;
};

// A name, its value, the next name, and so on.
using Parameters = std::vector<Parameter>;

// Adds "int01", "int02" and so on for the stem "int".
template <class T, std::size_t Count>
Parameters WithNumbered(Parameters parameters, std::string_view stem, const Numbered<T, Count>& values) {
  for (int number = 1; number <= values.Last; ++number) {
    parameters.emplace_back(NumberedName(stem, number));
    parameters.emplace_back(values[number]);
  }
  return parameters;
}

// Leaves out the pairs whose value is none. None when the last name has no value.
std::optional<platform::Form> ToForm(const Parameters& parameters);

}  // namespace Zolv
