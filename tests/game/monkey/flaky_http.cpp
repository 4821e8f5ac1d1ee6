/*
 * Wraps each request to another Http in one that may hold back its answer and may spoil it. Poll()
 * passes nothing on before the due time, which is set when the request is made. The first answer
 * after that goes through Spoilt() once and is kept, so later polls return the same response.
 */
#include "game/monkey/flaky_http.h"

#include <climits>

#include "engine/runtime/time.h"
#include "support/scripted_http.h"

using platform::HttpRequest;
using platform::HttpResponse;

namespace {

// Replaces only digits that stand straight after `":`, so {"win":12} may become {"win":-1} while
// quoted and negative values stay as they are.
std::string WithWildNumbers(std::string json, Dice& dice) {
  for (std::size_t at = 0; (at = json.find("\":", at)) != json.npos;) {
    at += 2;
    const std::size_t digits = json.find_first_not_of("0123456789", at) - at;
    if (digits > 0 && dice.OneIn(4)) json.replace(at, digits, std::to_string(dice.Pick({INT_MIN, -1, 0, 1, INT_MAX})));
  }
  return json;
}

// Lots 6 to 11 leave the answer sound, which is half of them.
HttpResponse Spoilt(const HttpResponse& sound, Dice& dice) {
  switch (dice.Below(12)) {
    case 0: return ScriptedHttp::Unreachable();
    case 1: return ScriptedHttp::ErrorStatus(503);
    case 2: return ScriptedHttp::Ok(sound.body.substr(0, dice.Below(sound.body.size() + 1)) + "}");
    case 3: return ScriptedHttp::Ok("{}");
    case 4:
    case 5: return ScriptedHttp::Ok(WithWildNumbers(sound.body, dice));
    default: return sound;
  }
}

}  // namespace

class FlakyHttp::Request final : public HttpRequest {
 public:
  // Dice of its own, seeded by a single throw, keep the polling of one request from shifting the
  // throws of another.
  Request(std::unique_ptr<HttpRequest> sound, Dice& dice) : sound_(std::move(sound)), dice_(dice.Below(INT_MAX)) {}

  const HttpResponse* Poll() override {
    const HttpResponse* answer = engine::Time::Real() >= due_ ? sound_->Poll() : nullptr;
    if (answer && !response_) response_ = Spoilt(*answer, dice_);
    return answer ? &*response_ : nullptr;
  }

 private:
  static constexpr double Never = 1e12;

  std::unique_ptr<HttpRequest> sound_;
  Dice dice_;
  // Throws dice_, so it must stay declared after it.
  double due_ = engine::Time::Real() + (dice_.OneIn(4) ? dice_.Pick({0.5, 2.0, 10.0, Never}) : 0);
  std::optional<HttpResponse> response_;
};

std::unique_ptr<HttpRequest> FlakyHttp::Get(const std::string& url) {
  return std::make_unique<Request>(sound_->Get(url), dice_);
}

std::unique_ptr<HttpRequest> FlakyHttp::Post(const std::string& url, const platform::Form& form) {
  return std::make_unique<Request>(sound_->Post(url, form), dice_);
}
