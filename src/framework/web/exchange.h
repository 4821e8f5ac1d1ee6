#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/http/http.h"

namespace Zolv {

// One request from its sending to its answer or its time limit: what both clients wait on. Destroying it abandons
// the request.
class Exchange {
 public:
  // Posts the form, or gets the address when there is none.
  Exchange(const std::string& url, const std::optional<platform::Form>& form);

  // Call once a frame. True when the answer is in, or `timeLimit` seconds have passed since the sending.
  bool IsOver(std::optional<float> timeLimit);
  // Releases the request. None after a time-out.
  std::optional<platform::HttpResponse> Close();

 private:
  std::unique_ptr<platform::HttpRequest> request_;
  const platform::HttpResponse* response_ = nullptr;
  double sentAt_;
};

}  // namespace Zolv
