#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/date_time.h"
#include "online/install/http_utility.h"

namespace ZV {

// Tells the user-data service which link led to this installation. It tries once, and never again.
class InstallReferrer {
 public:
  using Fetched = std::function<void(const std::string& referrer, std::int64_t click, std::int64_t begin,
                                     const std::optional<NameValueCollection>& query)>;

  static constexpr const char* ClassName = "com.zolvane.installreferrer.InstallReferrer";

  static constexpr const char* IsRegisteredKey = "nH7yiCTsE5WzvdWGNff2UxFydZKwSvUH";
  static constexpr const char* ReferrerKey = "iPBEs5bbE7pqDZwhw4wDH2WpyVn2tzZT";
  static constexpr const char* ClickKey = "H22WCdCpXHHTq9y8iqYv6RyyYwtVYqjp";
  static constexpr const char* BeginKey = "fWufWGvjkfQmqc3XRWytbms3PxzBm9GY";
  static constexpr const char* QueryKey = "z6KMJqLMr8fECuZHMFux2TqATnjC6aHP";

  // What ToUnixTime counts from, as a clock on UTC shows it.
  static inline const engine::DateTime UNIX_EPOCH{1970, 1, 1};

  // Whether the one attempt has been started.
  static bool IsRegistered();
  static std::optional<std::string> Referrer();
  // When the link was followed and when the installation began.
  static std::int64_t Click();
  static std::int64_t Begin();
  // None unless the referrer has a named pair.
  static std::optional<NameValueCollection> Query();

  // Fetches and registers. Without a network it leaves the attempt to a later start.
  static void Initialize(const std::string& generate_id);

  // Stores what the plugin answers, and hands it over. Neither form calls back when the plugin can't be reached.
  static void GetReferrer(Fetched onFetched);
  // Only hands over the plugin's message as it is.
  static void GetReferrer(std::function<void(const std::string&)> onMessage);

  static void Register(const std::string& generate_id, const std::string& referrer, std::int64_t click,
                       std::int64_t begin);

  static std::int64_t ToUnixTime(engine::DateTime targetTime) { return targetTime.ToUnixMilliseconds() / 1000; }
};

}  // namespace ZV
