/*
 * Builds a settings object for each type of invoker and registers it under the path from which
 * AdShowManager loads it.
 */
#include "ads/ad_settings.h"

#include "ads/ad_show_manager.h"
#include "ads/clients/ad_mob_banner.h"
#include "ads/clients/full_screen_clients.h"
#include "engine/runtime/resources.h"
#include "platform/services.h"

namespace {

template <class Invoker, class Client, class... Extra>
void Register(const platform::Configuration::AdUnit& unit, Extra... extra) {
  const auto settings = std::make_shared<Invoker>();
  // The index in this list is the publisher number: a draw of 0 finds this client, a draw of 1
  // finds none.
  settings->androidClients = {std::make_shared<Client>(AdUnit{unit}, extra...)};
  engine::Resources::Register(AdShowManager::SettingsPath(typeid(Invoker)), settings);
}

}  // namespace

void RegisterAdSettings() {
  const platform::Configuration::AdUnits& units = platform::GetConfiguration().adUnits;
  Register<AdBanner, AdMobBanner>(units.banner, platform::BannerPosition::Bottom);
  // Both interstitial spots are made from this resource and so share its client.
  Register<AdInterstitial, AdMobInterstitial>(units.interstitial);
  Register<AdReward, AdMobReward>(units.rewarded);
}
