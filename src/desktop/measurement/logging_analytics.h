#pragma once

#include "platform/configuration.h"
#include "platform/sdk/analytics_sdk.h"

namespace desktop {

// Writes to the development log and sends nothing anywhere. Its remote configuration is that of the configuration file.
class LoggingAnalytics final : public platform::AnalyticsSdk {
 public:
  void CheckDependencies(std::function<void(const Dependencies&)> onChecked) override;
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void SetUserId(const std::string& userId) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

  void FetchAndActivate(std::function<void(bool)> onDone) override;
  std::int64_t RemoteValue(const std::string& key) const override;

 private:
  bool collecting_ = false;
  platform::Configuration::RemoteValues active_;
};

}  // namespace desktop
