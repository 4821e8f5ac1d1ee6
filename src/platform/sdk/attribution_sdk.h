#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The service that ties events and revenue to the campaign which brought the player. It starts by itself.
class AttributionSdk {
 public:
  struct Revenue {
    double amount = 0;
    std::string currency;
  };

  struct Event {
    std::string token;
    std::optional<Revenue> revenue;
    std::string transactionId;
  };

  virtual ~AttributionSdk() = default;

  // Answers on the main thread.
  virtual void IsEnabled(std::function<void(bool enabled)> onAnswer) = 0;
  virtual void TrackEvent(const Event& event) = 0;
  virtual void TrackAdRevenue(const std::string& source, const Revenue& revenue) = 0;
};

}  // namespace platform
