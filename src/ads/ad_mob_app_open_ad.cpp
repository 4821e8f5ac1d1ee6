/*
 * Holds one app-open ad and presents it for a caller of Show or on a return from a long pause.
 * OnCreate starts the first load, and HandleLoadAnswer stores the ad or tries again. Once the ad
 * has closed or failed to open, a replacement is requested and EndRequest runs the waiting action.
 * While onAdClosed_ is set, a request is still open.
 */
#include "ads/ad_mob_app_open_ad.h"

#include <utility>

#include "ads/ad_log.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "framework/base/debug.h"
#include "platform/services.h"
#include "state/save_data.h"

using engine::Bind;
using engine::Time;

namespace {

constexpr std::int64_t Minute = 60'000;
constexpr std::int64_t Hour = 60 * Minute;

}  // namespace

AdMobAppOpenAd::AdMobAppOpenAd() {
  const platform::Configuration::AdUnit& unit = platform::GetConfiguration().adUnits.appOpen;
  Android = {unit.android, unit.test};
  isTest = unit.useTest;
}

bool AdMobAppOpenAd::Judge() { return engine::Random::Range(0, 100) < SaveData::AppOpenAdPercetage(); }

void AdMobAppOpenAd::OnCreate() {
  if (instance_) return;
  instance_ = this;
  Load();
}

// A return counts as long from 10 * 60,000 = 600,000 ms after the pause. A resume with no pause
// before it shows nothing.
void AdMobAppOpenAd::OnPause(bool paused) {
  if (paused) {
    pauseTime_ = Time::UnixMilliseconds();
  } else if (pauseTime_ && Time::UnixMilliseconds() - *pauseTime_ >= AdPresentSpan * Minute) {
    // Start-up may still be waiting for its own request to end, and must not lose it to this one.
    if (!onAdClosed_) Show({}, false);
  }
}

bool AdMobAppOpenAd::IsAdAvailable() const {
  // The comparison is strict, so an ad is stale from 4 * 3,600,000 = 14,400,000 ms after its load.
  return appOpenAd_ && Time::UnixMilliseconds() - loadTime_ < AdExpirationTime * Hour;
}

void AdMobAppOpenAd::Load() {
  if (IsAdAvailable() || isLoading_ || loadFailureCount_ >= LoadFailureLimitCount) return;
  isLoading_ = true;
  platform::GetAds().Load(platform::FullScreenFormat::AppOpen, AdUnitId(),
                          Bind(*this, &AdMobAppOpenAd::HandleLoadAnswer));
}

void AdMobAppOpenAd::Reload() {
  if (isLoading_) return;
  // Load does nothing while a usable ad is held, so that ad has to go first.
  appOpenAd_.reset();
  Load();
}

void AdMobAppOpenAd::HandleLoadAnswer(std::shared_ptr<platform::FullScreenAd> ad, const std::string& error) {
  isLoading_ = false;
  if (!ad || !error.empty()) {
    Debug::LogError("app open ad failed to load an ad with error : {}", error);
    // The retry follows at once. After the fifth failure in a row Load refuses, which ends the
    // chain.
    ++loadFailureCount_;
    return Load();
  }
  Debug::Log("App open ad loaded with response : {}", ad->ResponseInfo());
  LogAdEvents(*ad, "App open ad");
  ad->onOpened.Add(Bind(*this, &AdMobAppOpenAd::HandleAdDidPresentFullScreenContent));
  ad->onClosed.Add(Bind(*this, &AdMobAppOpenAd::HandleAdDidDismissFullScreenContent));
  ad->onFailedToOpen.Add([self = engine::Ref(*this)](const std::string&) {
    if (self) self->HandleAdFailedToPresentFullScreenContent();
  });
  appOpenAd_ = std::move(ad);
  loadFailureCount_ = 0;
  loadTime_ = Time::UnixMilliseconds();
}

void AdMobAppOpenAd::Show(engine::Action onAdClosed, bool forceShow) {
  if (isShowing_) return;
  onAdClosed_ = std::move(onAdClosed);
  if (IsAdAvailable() && (forceShow || Judge())) return Present();
  Reload();
  if (forceShow) {
    StartRoutine(ShowOnceLoaded());
  } else {
    EndRequest();
  }
}

engine::Routine AdMobAppOpenAd::ShowOnceLoaded() {
  while (!platform::GetDevice().IsSplashScreenFinished()) co_await engine::NextFrame();
  // Set after the splash screen has gone, so the time spent under it does not shorten the wait.
  const double deadline = Time::Game() + LoadLimitTime;
  while (!IsAdAvailable() && Time::Game() < deadline) co_await engine::NextFrame();
  if (IsAdAvailable()) {
    Present();
  } else {
    EndRequest();
    Reload();
  }
}

void AdMobAppOpenAd::Present() {
  // Its events let go of it.
  const auto ad = appOpenAd_;
  try {
    ad->Show();
  } catch (const std::exception& error) {
    // Sends a throw down the same path as a failure that the network reports.
    ad->onFailedToOpen(error.what());
  }
}

void AdMobAppOpenAd::HandleAdDidPresentFullScreenContent() {
  isShowing_ = true;
  Debug::Log("Displayed app open ad");
}

void AdMobAppOpenAd::HandleAdDidDismissFullScreenContent() {
  // Cleared before EndRequest, because Show would ignore an action that asks for another ad.
  isShowing_ = false;
  Reload();
  EndRequest();
}

void AdMobAppOpenAd::HandleAdFailedToPresentFullScreenContent() { HandleAdDidDismissFullScreenContent(); }

void AdMobAppOpenAd::EndRequest() {
  // Emptied before the call, so a request made by the action keeps its own action.
  if (const engine::Action onAdClosed = std::exchange(onAdClosed_, {})) onAdClosed();
}
