/*
 * Turns attribution calls into log lines, with event revenue and ad revenue sharing one format
 * through LogRevenue. IsEnabled answers before it returns.
 */
#pragma once

#include "framework/base/debug.h"
#include "platform/sdk/attribution_sdk.h"

namespace desktop {

// Writes to the development log and sends nothing anywhere.
class LoggingAttribution final : public platform::AttributionSdk {
 public:
  void IsEnabled(std::function<void(bool)> onAnswer) override { onAnswer(true); }

  void TrackEvent(const Event& event) override {
    Debug::Log("attribution: event {}", event.token);
    // Revenue is optional; when present it gets a second line, with the transaction identifier in
    // the source's place.
    if (event.revenue) LogRevenue(event.transactionId, *event.revenue);
  }

  void TrackAdRevenue(const std::string& source, const Revenue& revenue) override { LogRevenue(source, revenue); }

 private:
  static void LogRevenue(const std::string& source, const Revenue& revenue) {
    Debug::Log("attribution: {} {} from {}", revenue.amount, revenue.currency, source);
  }
};

}  // namespace desktop
