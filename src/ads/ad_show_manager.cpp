/*
 * Turns the game's requests for ads into calls on one invoker per spot. InitializeSettings
 * supplies the table from which the invokers draw their clients, so it belongs before
 * InitializeAds; InitializeSDK starts the network on its own. Requests for an interstitial or a
 * video pass through BeginRequest, which raises the loading flag and makes the invokers if need
 * be. IsInitialized tells whether the invokers can be used.
 */
#include "ads/ad_show_manager.h"

#include <stdexcept>

#include "ads/ad_manager.h"
#include "ads/older/ad_mob_manager.h"
#include "engine/runtime/resources.h"
#include "engine/runtime/time.h"
#include "engine/runtime/type_name.h"
#include "framework/base/debug.h"
#include "platform/services.h"
#include "state/scene_flags.h"

using engine::Action;

namespace {

template <class Invoker>
std::unique_ptr<Invoker> MakeInvoker(AdSpot spot) {
  const std::string path = AdShowManager::SettingsPath(typeid(Invoker));
  const auto settings = engine::Resources::Load<Invoker>(path);
  if (!settings) throw std::runtime_error(path + " is missing");
  // A copy, so that each spot has its own request state while the clients stay shared.
  auto invoker = std::make_unique<Invoker>(*settings);
  invoker->Initialize(spot);
  return invoker;
}

void LogAdapters(const std::vector<platform::AdSdk::Adapter>& adapters) {
  for (const auto& [name, ready] : adapters) {
    engine::Log(engine::LogLevel::Info, "Adapter: " + name + (ready ? " is initialized." : " not ready."));
  }
}

// Raises the overlay. Without invokers to take the request, ends it on the spot and returns false.
bool BeginRequest(const Action& finishAction) {
  SceneFlags::loading = true;
  AdShowManager::InitializeAds();
  if (AdShowManager::IsInitialized) return true;
  SceneFlags::loading = false;
  if (finishAction) finishAction();
  return false;
}

// By reference, because the invoker may only now be made.
void CountResult(const std::unique_ptr<AdInterstitial>& invoker, Action finishAction) {
  // Both interstitial spots advance this one counter. With a maximum of 3, results 1 and 2 return
  // here and the third makes a request.
  if (++AdMobManager::ResultInterstitialCount < AdMobManager::ResultInterstitialMax()) return;
  // On false the action has already run, so it must not be passed on.
  if (!BeginRequest(finishAction)) return;
  invoker->Show(std::move(finishAction));
  // Reached only after a request. When the invokers could not be made the count stays at the
  // maximum or above, and the next result tries again.
  AdMobManager::ResultInterstitialCount = 0;
}

}  // namespace

std::string AdShowManager::SettingsPath(const std::type_info& invoker) {
  return fmt::format("{}/{}", AdResourcePath, engine::TypeName(invoker));
}

void AdShowManager::InitializeSettings() {
  ZolvFramework::Ad::AdInfoesMpo table;
  // The list is optional and has to exist before rows can be added.
  table.AdInfoes.emplace();
  for (const AdSpot spot : {AdSpot::Banner, AdSpot::Interstitial, AdSpot::StageInsterstitial, AdSpot::Reward}) {
    // One row with the full 100 leaves no share for drawing no ad.
    const ZolvFramework::Api::Shared::Master::AdInfoMpo row{.spot = static_cast<int>(spot), .percent = 100};
    table.AdInfoes->emplace_back(row);
  }
  ZolvFramework::Ad::AdManager::Initialize(std::move(table));
}

engine::Routine AdShowManager::InitializeSDK() {
  // The answer may come after this routine has given up.
  const auto started = std::make_shared<bool>(false);
  try {
    platform::GetAds().RaiseEventsOnMainThread();
    platform::GetAds().Start([started](const std::vector<platform::AdSdk::Adapter>& adapters) {
      LogAdapters(adapters);
      *started = true;
    });
  } catch (const std::exception& error) {
    Debug::LogError("広告SDKの初期化に失敗。{}", error.what());
    // A failed start ends the routine normally, so whoever awaits it carries on without the
    // network.
    co_return;
  }

  const double deadline = engine::Time::Real() + TimeOutSeconds;
  while (!*started) {
    co_await engine::NextFrame();
    if (deadline <= engine::Time::Real()) {
      Debug::LogError("AdMobの初期化が{}秒以内に終わりませんでした。", TimeOutSeconds);
      co_return;
    }
  }
}

void AdShowManager::InitializeAds() {
  if (IsInitialized) return;
  try {
    // If one of these throws, IsInitialized stays false and the next request makes all the
    // invokers again.
    AdBanner = MakeInvoker<::AdBanner>(AdSpot::Banner);
    AdInterstitial = MakeInvoker<::AdInterstitial>(AdSpot::Interstitial);
    AdStageInterstitial = MakeInvoker<::AdInterstitial>(AdSpot::StageInsterstitial);
    AdReward = MakeInvoker<::AdReward>(AdSpot::Reward);
  } catch (const std::exception& error) {
    Debug::LogError("広告オブジェクトの初期化に失敗。{}", error.what());
    return;
  }
  try {
    // The stage invoker needs no preload of its own: with the registered settings it shares this
    // client, and the waiting ad serves whichever spot asks first.
    AdInterstitial->Load();
    AdReward->Load();
    // Set last, so a preload that throws also leads to a fresh attempt.
    IsInitialized = true;
  } catch (const std::exception& error) {
    Debug::LogError("広告のプリロードに失敗。{}", error.what());
  }
}

void AdShowManager::ShowBanner() {
  InitializeAds();
  // InitializeAds reports failure through this flag alone, and the invoker may then be null.
  if (IsInitialized) AdBanner->Show();
}

void AdShowManager::HideBanner() {
  InitializeAds();
  if (IsInitialized) AdBanner->Hide();
}

void AdShowManager::ShowInterstitial(Action finishAction) { CountResult(AdInterstitial, std::move(finishAction)); }

void AdShowManager::ShowStageInterstitial(Action finishAction) {
  CountResult(AdStageInterstitial, std::move(finishAction));
}

void AdShowManager::ShowReward(Action reward, Action finishAction) {
  if (BeginRequest(finishAction)) AdReward->Show(std::move(reward), std::move(finishAction));
}
