/*
 * Sends the request in the constructor, polls it through IsOver and gives it up in Close, after
 * which IsOver must not be called.
 */
#include "framework/web/exchange.h"

#include <utility>

#include "engine/runtime/time.h"
#include "platform/services.h"

namespace Zolv {

Exchange::Exchange(const std::string& url, const std::optional<platform::Form>& form)
    : request_(form ? platform::GetHttp().Post(url, *form) : platform::GetHttp().Get(url)),
      sentAt_(engine::Time::Real()) {}

bool Exchange::IsOver(std::optional<float> timeLimit) {
  response_ = request_->Poll();
  return response_ || (timeLimit && engine::Time::Real() - sentAt_ >= *timeLimit);
}

std::optional<platform::HttpResponse> Exchange::Close() {
  // Destroyed only after the return value has been copied from response_.
  const auto request = std::move(request_);
  if (!response_) return std::nullopt;
  return *std::exchange(response_, nullptr);
}

}  // namespace Zolv
