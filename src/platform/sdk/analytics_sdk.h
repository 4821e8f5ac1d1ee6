#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The analytics service and the remote configuration that comes with it. Answers arrive on the main thread.
class AnalyticsSdk {
 public:
  struct Parameter {
    using Value = std::variant<int, std::int64_t, double, std::string>;

    std::string name;
    Value value;

    bool operator==(const Parameter&) const = default;
  };

  struct Dependencies {
    bool available = false;
    // The service's own name for their state.
    std::string status;
  };

  // Names that the service knows by itself.
  static constexpr const char* LoginEvent = "login";
  static constexpr const char* TutorialBeginEvent = "tutorial_begin";
  static constexpr const char* TutorialCompleteEvent = "tutorial_complete";
  static constexpr const char* SignUpMethodProperty = "sign_up_method";

  virtual ~AnalyticsSdk() = default;

  virtual void CheckDependencies(std::function<void(const Dependencies&)> onChecked) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;

  // Answers true when new values have come into force.
  virtual void FetchAndActivate(std::function<void(bool activated)> onDone) = 0;
  // 0 for a key that has no value in force.
  virtual std::int64_t RemoteValue(const std::string& key) const = 0;
};

}  // namespace platform
