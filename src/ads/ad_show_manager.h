#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "ads/invokers/ad_banner.h"
#include "ads/invokers/ad_interstitial.h"
#include "ads/invokers/ad_reward.h"

// Where the game asks for ads. The loading overlay is up for as long as an interstitial or a video has been asked for
// and has not ended, whichever way it ends. Actions may be empty.
class AdShowManager {
 public:
  static constexpr const char* AdResourcePath = "Ad";
  // How long start-up waits for the ad network.
  static constexpr float TimeOutSeconds = 5;

  static inline bool IsInitialized = false;
  static inline std::unique_ptr<::AdBanner> AdBanner;
  static inline std::unique_ptr<::AdInterstitial> AdInterstitial;
  static inline std::unique_ptr<::AdInterstitial> AdStageInterstitial;
  static inline std::unique_ptr<::AdReward> AdReward;

  // Gives the lottery its built-in table. Throws when the cached one is damaged.
  static void InitializeSettings();
  // Ends when the network has started, or has had its time.
  static engine::Routine InitializeSDK();
  // Makes the invokers and preloads. Every request does this first, so a failure here is tried again.
  static void InitializeAds();
  static void InitializeReset() { IsInitialized = false; }

  static void ShowBanner();
  static void HideBanner();

  // Count one result. Only every so many make a request, and only a request runs `finishAction`.
  static void ShowInterstitial(engine::Action finishAction = {});
  static void ShowStageInterstitial(engine::Action finishAction = {});

  // `reward` runs after a video watched to its end, `finishAction` when none could be shown.
  static void ShowReward(engine::Action reward, engine::Action finishAction = {});

  // The resource that holds the settings of that type of invoker.
  static std::string SettingsPath(const std::type_info& invoker);
};
