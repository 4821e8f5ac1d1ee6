/*
 * Decides by server-set shares which network gets a banner or an interstitial, and loads AdMob's
 * own ads. The static half only raises request flags, which other code has to poll and act on. The
 * instance half creates the banner, loads the interstitial and hooks up logging and revenue
 * reports. When an interstitial closes, the instance raises the flag for the next load, which
 * leads back to the polling code.
 */
#include "ads/older/ad_mob_manager.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "ads/ad_log.h"
#include "engine/runtime/random.h"
#include "framework/base/debug.h"
#include "online/measurement/adjust_manager.h"
#include "platform/services.h"
#include "state/server/server_key_get.h"

using PaidType = AdjustManager::OnPaidEventType;

namespace {

int ForUser(const StoredInt& japanese, const StoredInt& others) {
  return AdMobManager::JPUser() ? japanese() : others();
}

// The weights stand in the order of AdPercentType, because the index drawn is cast to it. What the
// two shares leave of 100 goes to None: 70 and 20 leave 10. Shares above 100 in total leave None
// at 0 and count relative to each other, so 80 and 40 give AdMob two draws in three.
AdMobManager::AdPercentType DrawNetwork(int adMobPercent, int nendPercent) {
  const auto adMob = static_cast<float>(adMobPercent);
  const auto nend = static_cast<float>(nendPercent);
  const std::array weights{adMob, nend, std::max(100 - adMob - nend, 0.f)};
  return static_cast<AdMobManager::AdPercentType>(AdMobManager::OneChoose(weights));
}

void ReportRevenue(platform::Ad& ad, PaidType type) {
  ad.onPaid.Add([type](const platform::AdValue& value) { AdjustManager::OnPaidEvent(value, type); });
}

}  // namespace

AdMobManager::AdMobManager()
    : Android_Banner(platform::GetConfiguration().adUnits.banner.Id()),
      Android_Interstitial(platform::GetConfiguration().adUnits.interstitial.Id()) {}

int AdMobManager::ResultInterstitialMax() {
  return ForUser(ServerKeyGet::ServerCountInterstitialJP, ServerKeyGet::ServerCountInterstitialNotJP);
}

bool AdMobManager::JPUser() { return platform::GetDevice().SystemLanguage() == "Japanese"; }

// Init is shared by all managers, so only the first one to start can ask for the opening
// interstitial.
void AdMobManager::OnStart() {
  if (!Init && initializeInterstitial) ShowAdMob();
  Init = true;
}

// Scales a random number to the sum of the weights and walks down them. With 70, 20 and 10, a draw
// of 0.75 gives 75: that isn't below 70, the 5 left over is below 20, and the index is 1. The
// weights needn't add up to 100.
int AdMobManager::OneChoose(std::span<const float> probs) {
  float rest = engine::Random::Range(0.f, 1.f) * std::accumulate(probs.begin(), probs.end(), 0.f);
  const int last = static_cast<int>(probs.size()) - 1;
  for (int i = 0; i < last; ++i) {
    if (rest < probs[i]) return i;
    rest -= probs[i];
  }
  // Reached without a comparison, so a remainder that rounding leaves too large still gives a
  // valid index. An empty span gives -1.
  return last;
}

// The server's "active" switches are 0 for on.
AdMobManager::AdPercentType AdMobManager::BannerOpen() {
  if (ForUser(ServerKeyGet::ServerActiveBannerJP, ServerKeyGet::ServerActiveBannerNotJP) != 0)
    return AdPercentType::None;
  return DrawNetwork(ForUser(ServerKeyGet::ServerPercentAdMobBannerJP, ServerKeyGet::ServerPercentAdMobBannerNotJP),
                     ForUser(ServerKeyGet::ServerPercentNendBannerJP, ServerKeyGet::ServerPercentNendBannerNotJP));
}

void AdMobManager::ResultInterstitialShow(bool stage) {
  // Results that come before a manager has started or while the switch is off are not counted.
  if (!Init || ForUser(ServerKeyGet::ServerActiveInterstitialJP, ServerKeyGet::ServerActiveInterstitialNotJP) != 0)
    return;
  // With a maximum of 3, two calls end here and the third goes on. A maximum of 1 or less lets
  // each call through.
  if (++ResultInterstitialCount < ResultInterstitialMax()) return;
  ResultInterstitialCount = 0;

  const int adMob = stage ? ServerKeyGet::ServerPercentAdMobStageInterstitialJP()
                          : ForUser(ServerKeyGet::ServerPercentAdMobInterstitialJP,
                                    ServerKeyGet::ServerPercentAdMobInterstitialNotJP);
  const int nend =
      ForUser(ServerKeyGet::ServerPercentNendInterstitialJP, ServerKeyGet::ServerPercentNendInterstitialNotJP);
  const AdPercentType network = DrawNetwork(adMob, nend);
  // The count is already back at 0, so a draw of None uses up this turn and the spacing begins
  // anew.
  if (network == AdPercentType::None) return;
  network == AdPercentType::AdMob ? ShowAdMob() : ShowNend();
  InterstitialCall = true;
}

void AdMobManager::LoadNend() {
  LoadingActiveFalse = false;
  NendInterstitialLoad = true;
}

void AdMobManager::ShowNend() {
  LoadingActiveFalse = false;
  NendInterstitialShow = true;
}

void AdMobManager::RequestBanner() {
  if (!bannerView_) {
    Debug::Log("Creating banner view");
    bannerView_ =
        platform::GetAds().CreateBanner(Android_Banner, platform::StandardBannerSize, platform::BannerPosition::Bottom);
    // Once a view, or each request would count its revenue one more time.
    platform::BannerView& view = *bannerView_;
    view.onLoaded.Add([&view] { Debug::Log("Banner view loaded an ad with response : {}", view.ResponseInfo()); });
    view.onLoadFailed.Add(
        [](const std::string& error) { Debug::LogError("Banner view failed to load an ad with error : {}", error); });
    LogAdEvents(view, "Banner view");
    ReportRevenue(view, PaidType::Banner);
  }
  Debug::Log("Loading banner ad.");
  bannerView_->Load();
}

// The handlers go with the view, and the next RequestBanner creates a new one and attaches them
// again.
void AdMobManager::DestroyAd() {
  if (bannerView_) Debug::Log("Destroying banner view.");
  bannerView_.reset();
}

void AdMobManager::RequestInterstitial() {
  // The old ad is let go before the new one is asked for, so none is held until a load succeeds.
  interstitial_.reset();
  Debug::Log("Loading the interstitial ad.");
  platform::GetAds().Load(platform::FullScreenFormat::Interstitial, Android_Interstitial,
                          engine::Bind(*this, &AdMobManager::HandleInterstitialAnswer));
}

void AdMobManager::HandleInterstitialAnswer(std::shared_ptr<platform::FullScreenAd> ad, const std::string& error) {
  // An ad that arrives together with an error text counts as failed too. Nothing here tries again.
  if (!ad || !error.empty()) return Debug::LogError("interstitial ad failed to load an ad with error : {}", error);
  Debug::Log("Interstitial ad loaded with response : {}", ad->ResponseInfo());
  LogAdEvents(*ad, "Interstitial ad");
  ReportRevenue(*ad, PaidType::Interstitial);
  // Attached to each ad as it loads, since the handlers belong to the ad and not to the manager.
  ad->onClosed.Add(engine::Bind(*this, &AdMobManager::HandleInterstitialClosed));
  interstitial_ = std::move(ad);
}

void AdMobManager::HandleInterstitialClosed() {
  // Only raises the request. It comes before the closing action, so that action already finds the
  // next load asked for.
  LoadAdMob();
  LoadingActiveFalse = true;
  if (loadingBack) loadingBack->SetActive(false);
  if (interstitialClosedAction) interstitialClosedAction();
}
