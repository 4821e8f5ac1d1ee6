#pragma once

#include <cstddef>
#include <memory>

#include "platform/http/http.h"

namespace platform {

// HTTP over libcurl, which is set up by the first request. Speaks http and https only, redirects included, verifies
// certificates, sends a request at most once, and never sends a loopback address through a proxy. Its requests may
// outlive it.
class CurlHttp final : public Http {
 public:
  // A longer answer is an error.
  static constexpr std::size_t MaxBodyBytes = std::size_t{4} << 20;

  std::unique_ptr<HttpRequest> Get(const std::string& url) override;
  std::unique_ptr<HttpRequest> Post(const std::string& url, const Form& form) override;

 private:
  class Transfers;
  class Request;

  std::unique_ptr<HttpRequest> Start(const std::string& url, const Form* form);

  std::shared_ptr<Transfers> transfers_;
};

}  // namespace platform
