/*
 * Takes a full-screen ad through load, show and replacement. HandleLoadAnswer accepts an ad only
 * for the newest load and only while that is awaited. Show stores its failure action, which
 * FailShow runs if the ad is not ready or fails to open. The two formats differ in their texts and
 * in what they do on close and on reward.
 */
#include "ads/clients/full_screen_clients.h"

#include <utility>

#include "framework/base/debug.h"
#include "platform/services.h"

using engine::Bind;

void FullScreenAdClient::StartLoad() {
  DropAd();
  // If load 1 is given up and load 2 begun, loads_ is 2 and the late answer numbered 1 is turned
  // away.
  platform::GetAds().Load(kind_.format, adUnit.Id(), Bind(*this, &FullScreenAdClient::HandleLoadAnswer, ++loads_));
}

void FullScreenAdClient::HandleLoadAnswer(int load, std::shared_ptr<platform::FullScreenAd> ad,
                                          const std::string& error) {
  // The answer to a load that was given up, or that a later load replaced, must not spoil the later one.
  const bool isAwaited = load == loads_ && AdStatus() == AdStatus::Loading;
  if (!ad || !error.empty()) {
    if (isAwaited) HandleFailed();
    Debug::LogError("{}{}", kind_.loadFailedText, error);
  } else if (isAwaited) {
    ad_ = std::move(ad);
    // Watched only once accepted, so the events of a rejected ad do not reach this client.
    Watch(*ad_);
    ad_->onFailedToOpen.Add(Bind(*this, &FullScreenAdClient::HandleFailedToOpen));
    HandleLoaded();
  }
}

void FullScreenAdClient::Show(engine::Action onFailed) {
  onShowFailed_ = std::move(onFailed);
  // The copy keeps the ad alive while it is being shown, even if one of its events drops ad_.
  if (const auto ad = ad_; ad && ad->CanShow()) {
    ad->Show(Bind(*this, &FullScreenAdClient::HandleRewarded));
  } else {
    Debug::LogError(kind_.notReadyText);
    FailShow();
  }
}

void FullScreenAdClient::HandleFailedToOpen(const std::string& error) {
  HandleFailed();
  Debug::LogError("{}{}", kind_.openFailedText, error);
  // Without a listener the request was reset, and its action must not run any more.
  if (Listener()) FailShow();
}

void FullScreenAdClient::FailShow() {
  // Emptied first, so one request cannot run its action twice.
  if (const engine::Action onFailed = std::exchange(onShowFailed_, {})) onFailed();
}

AdMobInterstitial::AdMobInterstitial(AdUnit unit)
    : FullScreenAdClient(std::move(unit),
                         {.format = platform::FullScreenFormat::Interstitial,
                          .revenueLabel = "Interstitial",
                          .loadFailedText = "interstitial ad failed to load an ad with error : ",
                          .openFailedText = "Interstitial ad failed to open full screen content with error : ",
                          .notReadyText = "Interstitial ad is not ready yet."}) {}

void AdMobInterstitial::HandleClosed() {
  // Comes before the base handler, through which the listener may already start the next load.
  DropAd();
  FullScreenAdClient::HandleClosed();
}

AdMobReward::AdMobReward(AdUnit unit)
    : FullScreenAdClient(std::move(unit),
                         {.format = platform::FullScreenFormat::Rewarded,
                          .revenueLabel = "Reward",
                          .loadFailedText = "Rewarded ad failed to load an ad with error : ",
                          .openFailedText = "Rewarded ad failed to open full screen content with error : ",
                          .notReadyText = "Reward ad is not ready yet."}) {}

void AdMobReward::HandleRewarded(const platform::Reward&) {
  if (!Listener()) return;
  // Only an ad still in Show is moved on. If its close came first, another load may be under way,
  // and its Loading must stay.
  if (AdStatus() == AdStatus::Show) SetAdStatus(AdStatus::Closed);
  Listener()->OnAdRewarded();
}
