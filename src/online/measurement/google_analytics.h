#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace ZV {

// Sends screen views and events as measurement-protocol hits. While no scene holds one, they are dropped.
class GoogleAnalytics : public engine::Component {
 public:
  // Takes the tracking identifier of the configuration.
  GoogleAnalytics();

  std::string trackingId;

  static GoogleAnalytics* Instance();

  static void LogScreen(const std::string& title);
  static void LogEvent(const std::string& eventName, const std::string& description);

  // One GET request. `onDone` gets its error, which is empty on success.
  static engine::Routine Thread(std::string url, std::function<void(const std::string&)> onDone);

 protected:
  void OnCreate() override { instance_ = this; }

 private:
  std::string AddressFor(std::string_view hitType) const;
  // `address` is filled at its first use and then kept. `summary` is for the log.
  static void Send(std::string& address, std::string_view hitType, std::string_view fields, std::string summary);

  static inline engine::Ref<GoogleAnalytics> instance_;
  static inline std::string screenUrl_;
  static inline std::string eventUrl_;
};

// Sends a screen view whenever its object is switched on.
class GoogleAnalyticsScreen : public engine::Component {
 public:
  std::string title = "Title";
  bool logWhenEnabled = true;

 protected:
  void OnEnable() override {
    if (logWhenEnabled) GoogleAnalytics::LogScreen(title);
  }
};

// Sends an event when the control that it is bound to is pressed.
class GoogleAnalyticsEvent : public engine::Component {
 public:
  std::string eventName = "Click";
  std::string description;
  bool logWhenEnabled = false;

  void OnClick() const { GoogleAnalytics::LogEvent(eventName, description); }

 protected:
  void OnEnable() override {
    if (logWhenEnabled) OnClick();
  }
};

}  // namespace ZV
