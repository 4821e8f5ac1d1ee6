#pragma once

#include <memory>

#include "ads/clients/ad_client_base.h"

// A banner as wide as the screen. It stays Loaded while it is shown, and the network refreshes it.
class AdMobBanner final : public AdClientBase {
 public:
  AdMobBanner(AdUnit unit, platform::BannerPosition position)
      : AdClientBase(std::move(unit), "banner"), adPosition(position) {}

  platform::BannerPosition adPosition;

  void Show(engine::Action onFailed) override;
  void Hide() override;

 private:
  void StartLoad() override;
  void HandleLoadFailed(const std::string& error);

  std::shared_ptr<platform::BannerView> bannerView_;
};
