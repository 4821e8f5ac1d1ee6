/*
 * Sends analytics calls to the log and serves remote values from a copy of the configuration.
 * FetchAndActivate fills that copy, so RemoteValue gives 0 for every key before the first fetch,
 * as it later does for unknown keys. Callbacks are posted and do not run inside the call that
 * takes them. The collection switch holds back events only; user properties are logged regardless.
 */
#include "desktop/measurement/logging_analytics.h"

#include "engine/runtime/application.h"
#include "framework/base/debug.h"
#include "platform/services.h"

namespace desktop {

void LoggingAnalytics::CheckDependencies(std::function<void(const Dependencies&)> onChecked) {
  engine::Post([onChecked = std::move(onChecked)] { onChecked({true, "Available"}); });
}

// The identifier is all that the server asks of a player, so it stays out of the log.
void LoggingAnalytics::SetUserId(const std::string&) { Debug::Log("analytics: user identified"); }

void LoggingAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Debug::Log("analytics: property {}={}", name, value);
}

void LoggingAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  if (!collecting_) return;
  std::string line = "analytics: event " + name;
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
  }
  Debug::Log(line);
}

void LoggingAnalytics::FetchAndActivate(std::function<void(bool)> onDone) {
  const platform::Configuration::RemoteValues& fetched = platform::GetConfiguration().remoteConfiguration;
  // Compared before the copy is overwritten, so a second fetch of an unchanged configuration
  // reports false.
  const bool activated = active_ != fetched;
  active_ = fetched;
  engine::Post([onDone = std::move(onDone), activated] { onDone(activated); });
}

std::int64_t LoggingAnalytics::RemoteValue(const std::string& key) const {
  const auto found = active_.find(key);
  return found == active_.end() ? 0 : found->second;
}

}  // namespace desktop
