#pragma once

#include <memory>

#include "ads/clients/ad_client_base.h"

// What interstitial and rewarded ads share: each is loaded, shown once, and replaced.
class FullScreenAdClient : public AdClientBase {
 public:
  void Show(engine::Action onFailed) override;

 protected:
  // What sets one format apart from the other.
  struct Kind {
    platform::FullScreenFormat format;
    const char* revenueLabel;
    const char* loadFailedText;
    const char* openFailedText;
    const char* notReadyText;
  };

  FullScreenAdClient(AdUnit unit, const Kind& kind) : AdClientBase(std::move(unit), kind.revenueLabel), kind_(kind) {}

  virtual void HandleRewarded(const platform::Reward& /*reward*/) {}
  void DropAd() { ad_.reset(); }

 private:
  void StartLoad() override;
  // `load` is the number of the load that is answered.
  void HandleLoadAnswer(int load, std::shared_ptr<platform::FullScreenAd> ad, const std::string& error);
  void HandleFailedToOpen(const std::string& error);
  void FailShow();

  Kind kind_;
  int loads_ = 0;  // begun so far
  std::shared_ptr<platform::FullScreenAd> ad_;
  engine::Action onShowFailed_;
};

class AdMobInterstitial final : public FullScreenAdClient {
 public:
  explicit AdMobInterstitial(AdUnit unit);

 private:
  void HandleClosed() override;
};

class AdMobReward final : public FullScreenAdClient {
 public:
  explicit AdMobReward(AdUnit unit);

 private:
  void HandleRewarded(const platform::Reward& reward) override;
};
