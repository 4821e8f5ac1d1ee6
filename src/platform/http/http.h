#pragma once

#include <memory>
#include <string>

#include "platform/http/form.h"

namespace platform {

struct HttpResponse {
  // 0 when no answer came.
  int status = 0;
  // Empty on success. A status of 400 or more is an error too.
  std::string error;
  std::string body;
};

// A request under way. Destroying it abandons the request and releases all it holds.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  // Moves the transfer on without waiting; call it once a frame. Null until the request is done, and from then on the
  // same response, which lives as long as the request.
  virtual const HttpResponse* Poll() = 0;
};

// Starts requests. Nothing here throws or waits: whatever goes wrong is the response's error. No request has a time
// limit but its owner's patience.
class Http {
 public:
  virtual ~Http() = default;

  [[nodiscard]] virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
  [[nodiscard]] virtual std::unique_ptr<HttpRequest> Post(const std::string& url, const Form& form) = 0;
};

}  // namespace platform
