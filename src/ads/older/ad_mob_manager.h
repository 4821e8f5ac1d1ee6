#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/scene/component.h"
#include "platform/sdk/ad_sdk.h"

// Holds the count that spaces interstitials out. The rest is the banner, the interstitial and the lottery between
// networks that AdShowManager has taken over from.
class AdMobManager : public engine::Component {
 public:
  enum class AdPercentType { AdMob, Nend, None };

  // Results of games and puzzles since the last interstitial was asked for.
  static inline int ResultInterstitialCount = 0;
  // The count at which the next one is.
  static int ResultInterstitialMax();
  // Goes by the device's language, not by the one chosen in the game.
  static bool JPUser();

  // Whether any manager has started.
  static inline bool Init = false;
  // Requests that the operations below leave for whoever polls them.
  static inline bool AdMobInterstitialLoad = false;
  static inline bool AdMobInterstitialShow = false;
  static inline bool NendInterstitialLoad = false;
  static inline bool NendInterstitialShow = false;
  static inline bool InterstitialCall = false;
  static inline bool LoadingActiveFalse = false;

  std::string Android_Banner;
  std::string Android_Interstitial;
  bool initializeInterstitial = false;
  engine::Action interstitialClosedAction;
  // A cover, which is hidden when the interstitial closes.
  engine::Ref<engine::Object> loadingBack;

  // The manager itself uses none of these: they are kept for whoever acts on the requests, and for another platform.
  static inline bool LoadingFlg = false;
  static inline float LoadingTimer = 1;
  static inline float LoadingSetTime = 1;
  engine::Ref<engine::Object> loadingImage;
  float intestitialTimer = 1;
  std::string nendApiKey;
  std::string nendSpotId;
  std::string ios_Banner;
  std::string ios_Interstitial;
  std::string nend_ios_ApiKey;
  std::string nend_ios_SpotId;

  // Takes the ad units of the configuration.
  AdMobManager();

  // An index, each as likely as its weight.
  static int OneChoose(std::span<const float> probs);

  // The network that the lottery gives the banner to; None while banners are switched off.
  static AdPercentType BannerOpen();
  static void ResultInterstitialShow(bool stage);
  static void ResultInterstitialLoad() { LoadAdMob(); }
  static void LoadAdMob() { AdMobInterstitialLoad = true; }
  static void ShowAdMob() { AdMobInterstitialShow = true; }
  static void LoadNend();
  static void ShowNend();

  void RequestBanner();
  void DestroyAd();
  void RequestInterstitial();

 protected:
  void OnStart() override;

 private:
  void HandleInterstitialAnswer(std::shared_ptr<platform::FullScreenAd> ad, const std::string& error);
  void HandleInterstitialClosed();

  std::shared_ptr<platform::FullScreenAd> interstitial_;
  std::shared_ptr<platform::BannerView> bannerView_;
};
