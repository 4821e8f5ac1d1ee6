#pragma once

#include "ads/legacy/ad_android_java_object.h"

namespace Zolv::Android::Ad {

// The ad object of a network that its rows in Offers describe in full.
template <Company Network>
class NetworkAd : public AdAndroidJavaObject {
 public:
  explicit NetworkAd(Ad::AdType type, Result finally = {}) : AdAndroidJavaObject(Network, type, std::move(finally)) {}
};

// Each network's type of ad object.
struct Networks {
  using Mediation = NetworkAd<Company::Mediation>;
  using AdMob = NetworkAd<Company::AdMob>;
  using Nend = NetworkAd<Company::Nend>;
  using Aster = NetworkAd<Company::Aster>;
  using GameFeat = NetworkAd<Company::GameFeat>;
  using DirectTap = NetworkAd<Company::DirectTap>;
  using InMobi = NetworkAd<Company::InMobi>;

  // The maker's own ads, which need no identifiers.
  class Zolvane final : public NetworkAd<Company::Zolvane> {
   public:
    // Where its interstitial leads.
    std::string Url;

    using NetworkAd::NetworkAd;
    Zolvane(Ad::AdType type, std::string url, Result finally)
        : NetworkAd(type, std::move(finally)), Url(std::move(url)) {}

   private:
    std::optional<Offer::Extras> ExtrasFor(Ad::AdType type) const override {
      return type == Ad::AdType::Interstitial ? std::optional(Offer::Extras{Url}) : std::nullopt;
    }
  };

  // The plugin has no class for this network, so there is nothing to show.
  class AppliPromotion final : public NetworkAd<Company::AppliPromotion> {
   public:
    using NetworkAd::NetworkAd;
    using NetworkAd::ShowInterstitial;
    void ShowInterstitial() override {}
  };
};

}  // namespace Zolv::Android::Ad
