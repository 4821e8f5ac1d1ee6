#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/services.h"

// Names the ad units of the mediated banner and the interstitial.
class GoogleMobileAdScript : public engine::Component {
 public:
  static inline engine::Ref<GoogleMobileAdScript> instance;

  int bannerViewCount = 0;

  static const std::string& AdMobMediationID() { return platform::GetConfiguration().adUnits.banner.Id(); }
  static const std::string& AdMobInterstitialID() { return platform::GetConfiguration().adUnits.interstitial.Id(); }
};
