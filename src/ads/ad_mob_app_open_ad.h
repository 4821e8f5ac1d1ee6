#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/sdk/ad_sdk.h"

// Keeps an app-open ad loaded, for start-up to force and for a return after a long absence. Its object must be kept
// across scenes.
class AdMobAppOpenAd : public engine::Component {
 public:
  struct UnitId {
    std::string Id;
    std::string TestId;
  };

  // Seconds that a forced show waits for a load.
  static constexpr float LoadLimitTime = 3;
  // Failures in a row after which this process loads no more.
  static constexpr int LoadFailureLimitCount = 5;
  // Hours.
  static constexpr int AdExpirationTime = 4;
  // Minutes in the background after which a return may show an ad.
  static constexpr int AdPresentSpan = 10;

  UnitId Android;
  // Of another platform, and never asked for here.
  UnitId iOS;
  bool isTest = false;

  // Takes the ad unit of the configuration.
  AdMobAppOpenAd();

  // The first one created.
  static AdMobAppOpenAd* Instance() { return instance_; }
  // Draws against the stored share of starts and returns that show an ad.
  static bool Judge();

  const std::string& AdUnitId() const { return isTest ? Android.TestId : Android.Id; }
  bool IsAdAvailable() const;

  void Load();
  // Discards the loaded ad first.
  void Reload();
  // `onAdClosed` runs once, however the request ends. Ignored altogether while an ad is on the screen.
  void Show(engine::Action onAdClosed, bool forceShow);

  void HandleAdDidPresentFullScreenContent();
  void HandleAdDidDismissFullScreenContent();
  void HandleAdFailedToPresentFullScreenContent();

 protected:
  void OnCreate() override;
  void OnPause(bool paused) override;

 private:
  void HandleLoadAnswer(std::shared_ptr<platform::FullScreenAd> ad, const std::string& error);
  engine::Routine ShowOnceLoaded();
  void Present();
  void EndRequest();

  static inline engine::Ref<AdMobAppOpenAd> instance_;

  std::shared_ptr<platform::FullScreenAd> appOpenAd_;
  // Unix milliseconds.
  std::int64_t loadTime_ = 0;
  std::optional<std::int64_t> pauseTime_;
  engine::Action onAdClosed_;
  bool isLoading_ = false;
  bool isShowing_ = false;
  int loadFailureCount_ = 0;
};
