#pragma once

#include <string>
#include <string_view>

#include "platform/http/form.h"

namespace server {

struct Request {
  // Without the query.
  std::string path;
  platform::Form form;

  // The first field of that name; empty when there is none.
  std::string Field(std::string_view name) const {
    for (const platform::FormField& field : form) {
      if (field.name == name) return field.value;
    }
    return {};
  }
};

struct Reply {
  static constexpr int Ok = 200;
  static constexpr int NotFound = 404;
  static constexpr int InternalError = 500;

  int status = Ok;
  std::string body;
};

}  // namespace server
