#include "framework/web/parameters.h"

namespace Zolv {

Parameter Parameter::Array(const std::vector<Parameter>& elements) {
  Parameter array(std::nullopt);
  array.isArray_ = true;
  for (const Parameter& element : elements) {
    if (element.texts_.empty() && !element.isArray_) array.texts_.emplace_back();
    array.texts_.insert(array.texts_.end(), element.texts_.begin(), element.texts_.end());
  }
  return array;
}

std::optional<platform::Form> ToForm(const Parameters& parameters) {
  if (parameters.size() % 2 != 0) return std::nullopt;
  platform::Form form;
  for (std::size_t at = 0; at < parameters.size(); at += 2) {
    for (const std::string& name : parameters[at].Texts()) {
      for (const std::string& value : parameters[at + 1].Texts()) form.push_back({name, value});
    }
  }
  return form;
}

}  // namespace Zolv
