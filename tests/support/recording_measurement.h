/*
 * Fakes for an analytics and an attribution SDK, which store what they are given in public fields
 * for the test to read. Methods that take a callback call it before they return, so the code under
 * test gets its answer inside its own call. The fields that hold answers therefore have to be set
 * before that call is made.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"

// Keeps what it is told, and answers at once as the test has set it to.
class RecordingAnalytics final : public platform::AnalyticsSdk {
 public:
  Dependencies dependencies{true, "Available"};
  bool activates = true;
  std::map<std::string, std::int64_t> remoteValues;

  bool collecting = false;
  std::string userId;
  std::map<std::string, std::string> userProperties;
  std::vector<std::string> events;
  // Belongs to the last entry of `events` only; each LogEvent replaces it.
  std::vector<Parameter> lastParameters;

  void CheckDependencies(std::function<void(const Dependencies&)> onChecked) override { onChecked(dependencies); }
  void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
  void SetUserId(const std::string& id) override { userId = id; }
  void SetUserProperty(const std::string& name, const std::string& value) override { userProperties[name] = value; }
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
    events.push_back(name);
    lastParameters = parameters;
  }
  void FetchAndActivate(std::function<void(bool)> onDone) override { onDone(activates); }
  // A key that was not set reads as 0, the same as a key set to 0.
  std::int64_t RemoteValue(const std::string& key) const override {
    return remoteValues.contains(key) ? remoteValues.at(key) : 0;
  }
};

class RecordingAttribution final : public platform::AttributionSdk {
 public:
  struct AdRevenue {
    std::string source;
    double amount = 0;
    std::string currency;

    // Lets a test compare whole records; amounts have to be exactly equal.
    bool operator==(const AdRevenue&) const = default;
  };

  bool enabled = true;

  std::vector<std::string> tokens;
  std::vector<AdRevenue> adRevenue;

  void IsEnabled(std::function<void(bool)> onAnswer) override { onAnswer(enabled); }
  void TrackEvent(const Event& event) override { tokens.push_back(event.token); }
  void TrackAdRevenue(const std::string& source, const Revenue& revenue) override {
    adRevenue.push_back({source, revenue.amount, revenue.currency});
  }
};
