#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/sdk/ad_sdk.h"

// The game's way to the attribution service, which knows events by token and only those that have one.
class AdjustManager {
 public:
  enum class OnPaidEventType { Banner, Interstitial, Reward };

  static inline bool IsShownLog = false;

  // By event name.
  static const std::map<std::string, std::string, std::less<>>& EventTokens();

  static void SendEvent(std::string_view eventName);
  static void SendOpenEvent() { SendEvent("app_open"); }
  static void Purchase(double price, const std::string& transactionId, const std::string& currency);

  static void OnPaidEvent(const platform::AdValue& adValue, OnPaidEventType type);
  // `label` names the kind of ad in the log.
  static void ReportAdRevenue(const platform::AdValue& adValue, std::string_view label);

  static void ShowLog(std::string_view log);
};
