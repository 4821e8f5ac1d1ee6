#pragma once

#include "desktop/ads/tips.h"
#include "platform/sdk/ad_sdk.h"

namespace desktop {

// The desktop's ad network: every unit is filled with the game's own playing tips. It needs no connection and earns
// nothing, so it never reports a payment.
class HouseAds final : public platform::AdSdk {
 public:
  static constexpr int LoadFrames = 3;

  // It has no other thread.
  void RaiseEventsOnMainThread() override {}
  // It fills every request itself, so it has no adapters for other networks to report.
  void Start(Started onStarted) override { onStarted({}); }

  // Whatever its size is said to be, a banner fills the strip that every page keeps for it.
  platform::BannerSize AdaptiveBannerSize(int width) const override;
  std::shared_ptr<platform::BannerView> CreateBanner(const std::string& unitId, platform::BannerSize size,
                                                     platform::BannerPosition position) override;
  void Load(platform::FullScreenFormat format, const std::string& unitId, Loaded onLoaded) override;

 private:
  // Shared with the ads, which draw their tip only when they are shown.
  std::shared_ptr<TipDeck> deck_ = std::make_shared<TipDeck>();
};

}  // namespace desktop
