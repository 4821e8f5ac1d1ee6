#pragma once

#include <memory>

#include "game/monkey/dice.h"
#include "platform/http/http.h"

// Stands before another Http, and makes some of its answers late, lost, refused, cut short or full of wild numbers.
class FlakyHttp final : public platform::Http {
 public:
  FlakyHttp(std::shared_ptr<platform::Http> sound, std::uint32_t seed) : sound_(std::move(sound)), dice_(seed) {}

  std::unique_ptr<platform::HttpRequest> Get(const std::string& url) override;
  std::unique_ptr<platform::HttpRequest> Post(const std::string& url, const platform::Form& form) override;

 private:
  class Request;

  std::shared_ptr<platform::Http> sound_;
  Dice dice_;
};
