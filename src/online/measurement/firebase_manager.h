#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/date_time.h"
#include "platform/sdk/analytics_sdk.h"

// The game's way to the analytics service. Until start-up sets IsInitialized, what is sent is dropped, not queued.
class FirebaseManager {
 public:
  static constexpr const char* FirebaseLoginEventSendDateTimeKey = "a1BNYr5ZlP8yP4BSqdppNwAc8b1278g5";

  static inline bool IsShownLog = false;
  static inline bool IsInitialized = false;

  // The first moment of the calendar while none is stored.
  static engine::DateTime FirebaseLoginEventSendDateTime();
  static void SetFirebaseLoginEventSendDateTime(engine::DateTime time);

  class Analytics {
   public:
    using Parameter = platform::AnalyticsSdk::Parameter;

    // Switches collection on ahead of the service's start.
    static void InitializeAnalytics();

    // With `adjust`, the attribution service hears of it too, whether analytics is ready or not.
    static void SendEvent(const std::string& name, bool adjust);
    // The value is an int, a std::int64_t, a float, a double or a text. A parameter without a value is sent as 0.
    static void SendEvent(const std::string& name, const std::string& parameterName, const std::any& parameterValue);
    static void SendEvent(const std::string& name, const std::vector<Parameter>& parameters);
    static void SendEventTutorialBegin();
    static void SendEventTutorialComplete();

    static void SetUserId(const std::string& userId);
    static void SetUserProperty(const std::string& name, const std::string& property);

    static void ShowLog(std::string_view log);
  };
};
