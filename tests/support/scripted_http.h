#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/http.h"

// An Http that records what is sent and answers as the test says. A request without an answer stays pending.
class ScriptedHttp final : public platform::Http {
 public:
  struct Exchange {
    std::string url;
    // None for a GET.
    std::optional<platform::Form> form;
    // Set it to answer late.
    std::optional<platform::HttpResponse> response;
    // The sender has let go of the request.
    bool released = false;

    // The first field of that name.
    std::optional<std::string> Field(std::string_view name) const {
      for (const platform::FormField& field : form.value_or(platform::Form())) {
        if (field.name == name) return field.value;
      }
      return std::nullopt;
    }
  };

  static platform::HttpResponse Ok(std::string body) { return {.status = 200, .body = std::move(body)}; }
  static platform::HttpResponse ErrorStatus(int status) { return {status, "HTTP " + std::to_string(status)}; }
  static platform::HttpResponse Unreachable() { return {.error = "Couldn't connect to server"}; }

  // From now on, requests whose address holds `urlPart` are answered at their first poll. The latest rule wins.
  void Answer(std::string urlPart, platform::HttpResponse response) {
    rules_.emplace_front(std::move(urlPart), std::move(response));
  }
  void Answer(std::string urlPart, std::string body) { Answer(std::move(urlPart), Ok(std::move(body))); }

  // Those requests stay pending.
  void NeverAnswer(std::string urlPart) { rules_.emplace_front(std::move(urlPart), std::nullopt); }

  // Answers the requests that no rule covers, at their second poll.
  std::function<platform::HttpResponse(const Exchange&)> otherwise;

  // Every answer given has been taken.
  bool IsIdle() const {
    return std::ranges::all_of(exchanges_, [](const auto& each) { return each->released || !each->response; });
  }

  // The requests whose address holds `urlPart`, oldest first.
  std::vector<Exchange*> Sent(std::string_view urlPart = {}) const {
    std::vector<Exchange*> sent;
    for (const auto& exchange : exchanges_) {
      if (exchange->url.find(urlPart) != std::string::npos) sent.push_back(exchange.get());
    }
    return sent;
  }

  // Throws when there is none.
  Exchange& Last(std::string_view urlPart = {}) const {
    const std::vector<Exchange*> sent = Sent(urlPart);
    return *sent.at(sent.size() - 1);
  }

  std::unique_ptr<platform::HttpRequest> Get(const std::string& url) override { return Start({url}); }
  std::unique_ptr<platform::HttpRequest> Post(const std::string& url, const platform::Form& form) override {
    return Start({url, form});
  }

 private:
  class Request final : public platform::HttpRequest {
   public:
    Request(std::shared_ptr<Exchange> exchange, bool late) : exchange_(std::move(exchange)), late_(late) {}
    ~Request() override { exchange_->released = true; }

    const platform::HttpResponse* Poll() override {
      return !std::exchange(late_, false) && exchange_->response ? &*exchange_->response : nullptr;
    }

   private:
    std::shared_ptr<Exchange> exchange_;
    bool late_;
  };

  std::unique_ptr<platform::HttpRequest> Start(Exchange exchange) {
    const auto rule = std::ranges::find_if(
        rules_, [&](const auto& each) { return exchange.url.find(each.first) != std::string::npos; });
    const bool ruled = rule != rules_.end();
    if (ruled) exchange.response = rule->second;
    if (!ruled && otherwise) exchange.response = otherwise(exchange);
    return std::make_unique<Request>(exchanges_.emplace_back(std::make_shared<Exchange>(std::move(exchange))),
                                     !ruled && otherwise);
  }

  std::deque<std::pair<std::string, std::optional<platform::HttpResponse>>> rules_;
  std::vector<std::shared_ptr<Exchange>> exchanges_;
};
