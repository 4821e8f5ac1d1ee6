/*
 * Runs a cycle in which loading a rewarded video hooks its closing to the next load, while the
 * reward reaches the caller's action through a separate callback.
 */
#include "ads/older/admob_video_mediation_manager.h"

#include "ads/ad_log.h"
#include "framework/base/debug.h"
#include "platform/services.h"

using engine::Bind;

AdmobVideoMediationManager::AdmobVideoMediationManager()
    : adUnitId(platform::GetConfiguration().adUnits.rewarded.Id()) {}

void AdmobVideoMediationManager::Load() {
  rewardedAd_.reset();
  Debug::Log("Loading the rewarded ad.");
  platform::GetAds().Load(platform::FullScreenFormat::Rewarded, adUnitId,
                          Bind(*this, &AdmobVideoMediationManager::HandleLoadAnswer));
}

void AdmobVideoMediationManager::HandleLoadAnswer(std::shared_ptr<platform::FullScreenAd> ad,
                                                  const std::string& error) {
  // A failed load ends the cycle, as no ad is left whose closing could start another. The next
  // OnEnable begins it again.
  if (!ad || !error.empty()) return Debug::LogError("Rewarded ad failed to load an ad with error : {}", error);
  Debug::Log("Rewarded ad loaded with response : {}", ad->ResponseInfo());
  LogAdEvents(*ad, "Rewarded ad");
  ad->onClosed.Add(Bind(*this, &AdmobVideoMediationManager::Load));
  rewardedAd_ = std::move(ad);
}

void AdmobVideoMediationManager::Show() {
  // The local copy keeps the ad alive while it is being shown, even if its closing runs Load,
  // which resets rewardedAd_.
  if (const auto ad = rewardedAd_; ad && ad->CanShow())
    ad->Show(Bind(*this, &AdmobVideoMediationManager::HandleRewarded));
}

void AdmobVideoMediationManager::HandleRewarded(const platform::Reward& reward) const {
  Debug::Log("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
  if (rewardedAction) rewardedAction();
}
