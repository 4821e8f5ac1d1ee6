/*
 * Loads a banner into a hidden view, which Show and Hide then only reveal or conceal. A failed
 * load discards the view, and Show then runs its failure action.
 */
#include "ads/clients/ad_mob_banner.h"

#include "engine/runtime/application.h"
#include "framework/base/debug.h"
#include "platform/services.h"

namespace {

int WidthInUnits() {
  const platform::Device& device = platform::GetDevice();
  // The screen width stands in when no safe area is reported. 1080 pixels at a scale of 3 give 360
  // units.
  const int pixels = device.SafeAreaWidth() > 0 ? device.SafeAreaWidth() : engine::Application::ScreenSize().width;
  return static_cast<int>(static_cast<float>(pixels) / device.DisplayScale());
}

}  // namespace

void AdMobBanner::StartLoad() {
  platform::AdSdk& sdk = platform::GetAds();
  bannerView_.reset();
  // The local copy keeps the view alive if a failure resets bannerView_ during Load.
  const auto view = bannerView_ = sdk.CreateBanner(adUnit.Id(), sdk.AdaptiveBannerSize(WidthInUnits()), adPosition);
  Watch(*view);
  view->onLoaded.Add(engine::Bind(*this, &AdMobBanner::HandleLoaded));
  view->onLoadFailed.Add(engine::Bind(*this, &AdMobBanner::HandleLoadFailed));
  view->Load();
  view->Hide();
}

void AdMobBanner::HandleLoadFailed(const std::string& error) {
  bannerView_.reset();
  HandleFailed();
  Debug::LogError("Banner view failed to load an ad with error : {}", error);
}

void AdMobBanner::Show(engine::Action onFailed) {
  if (bannerView_) {
    bannerView_->Show();
  } else if (onFailed) {
    onFailed();
  }
}

void AdMobBanner::Hide() {
  // Closed does not count as busy, so the next AdBanner::Show can load again.
  SetAdStatus(AdStatus::Closed);
  if (bannerView_) bannerView_->Hide();
}
