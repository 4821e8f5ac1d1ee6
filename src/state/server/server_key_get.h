#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/base/stored.h"

// The stored settings of a three-step review prompt, for Japanese devices or for the others.
struct ServerReview {
  // `ending` is "JP" or "NotJP".
  explicit ServerReview(std::string_view ending);

  StoredInt Active;
  StoredInt FirstCount;
  StoredInt SecoundCount;
  // For each step: the question, the upper answer and the lower one.
  std::array<StoredString, 9> Texts;
  // For each step: the links of the upper answer and of the lower one.
  std::array<StoredString, 6> URLs;
};

// The settings that the game server controls through its main table. Read them at the moment of use: the table may
// arrive in any scene. "JP" values are for Japanese devices and "NotJP" values for the others; the reader chooses.
//
// As a component, it writes the starting values once for each installation.
class ServerKeyGet : public engine::Component {
 public:
  static constexpr int ACTIVE = 0;

  // What the review prompt says until the server has wording of its own.
  static const std::array<std::string_view, 9> ReviewTextsJP;
  static const std::array<std::string_view, 9> ReviewTextsNotJP;

  static void FirstCheck();
  static inline const StoredInt ServerFirst{"ServerFirstSave"};

  // Results from one interstitial to the next.
  static inline const StoredInt ServerCountInterstitialJP{"ServerCountInterstitialSaveJP"};
  static inline const StoredInt ServerCountInterstitialNotJP{"ServerCountInterstitialSaveNotJP"};

  // The older ad components: switched off by anything but ACTIVE, and each network's share in percent.
  static inline const StoredInt ServerActiveInterstitialJP{"ServerActiveInterstitialSaveJP"};
  static inline const StoredInt ServerPercentAdMobInterstitialJP{"ServerPercentAdMobInterstitialSaveJP"};
  static inline const StoredInt ServerPercentNendInterstitialJP{"ServerPercentNendInterstitialSaveJP"};
  static inline const StoredInt ServerPercentAdMobStageInterstitialJP{"ServerPercentAdMobStageInterstitialSaveJP"};
  static inline const StoredInt ServerActiveBannerJP{"ServerActiveBannerSaveJP"};
  static inline const StoredInt ServerPercentAdMobBannerJP{"ServerPercentAdMobBannerSaveJP"};
  static inline const StoredInt ServerPercentNendBannerJP{"ServerPercentNendBannerSaveJP"};
  static inline const StoredInt ServerActiveInterstitialNotJP{"ServerActiveInterstitialSaveNotJP"};
  static inline const StoredInt ServerPercentAdMobInterstitialNotJP{"ServerPercentAdMobInterstitialSaveNotJP"};
  static inline const StoredInt ServerPercentNendInterstitialNotJP{"ServerPercentNendInterstitialSaveNotJP"};
  static inline const StoredInt ServerActiveBannerNotJP{"ServerActiveBannerSaveNotJP"};
  static inline const StoredInt ServerPercentAdMobBannerNotJP{"ServerPercentAdMobBannerSaveNotJP"};
  static inline const StoredInt ServerPercentNendBannerNotJP{"ServerPercentNendBannerSaveNotJP"};

  // The hints allowed in one game, and in one day.
  static inline const StoredInt ServerVideoCoolTimeBoost{"ServerVideoCoolTimeBoostSave"};
  static inline const StoredInt ServerVideoCountLimitLife{"ServerVideoCountLimitLifeSave"};

  // An update is offered, while ServerAppShow is 1, to version codes from ServerAppVerLower to below ServerAppVer.
  static inline const StoredInt ServerAppVer{"ServerAppVerSave"};
  static inline int ServerAppShow = 1;
  static inline int ServerAppVerLower = 1;
  static inline int ServerAppForce = 0;
  static inline std::string ServerAppMessage = "最新のバージョンに\nアップデート可能です";

  // Where the link button leads. It starts as the configuration's.
  static inline std::string ServerTitleOpenUrl;

  // The rest of the main table, which this game keeps without acting on it.
  static inline const ServerReview ServerReviewJP{"JP"};
  static inline const ServerReview ServerReviewNotJP{"NotJP"};
  static inline const StoredInt ServerVideoCoolTimeLife{"ServerVideoCoolTimeLifeSave"};
  static inline const StoredInt ServerVideoAds1{"ServerVideoAds1Save"};
  static inline const StoredInt ServerAppLovin1{"ServerAppLovin1Save"};
  static inline const StoredInt ServerAdColony1{"ServerAdColony1Save"};
  static inline const StoredInt ServerChartboost1{"ServerChartboost1Save"};
  static inline int RateDialogShowCount = 3;
  static inline std::string RateDialogTitleJP, RateDialogTitleUS;
  static inline std::string RateDialogMessageJP, RateDialogMessageUS;
  static inline std::string RateDialogRateButtonJP, RateDialogRateButtonUS;
  static inline int ServerAdfurikunPercent = 0;
  static inline int ServerLoginBonusVideoSuccessPercent = 0;

  // Settings that no row of the table feeds.
  static inline const StoredInt ServerVideoAds2{"ServerVideoAds2Save"};
  static inline const StoredInt ServerAppLovin2{"ServerAppLovin2Save"};
  static inline const StoredInt ServerAdColony2{"ServerAdColony2Save"};
  static inline const StoredInt ServerChartboost2{"ServerChartboost2Save"};
  static inline const StoredInt ServerVideoCountLimitBoost{"ServerVideoCountLimitBoostSave"};
  static inline const StoredInt ServerRepairTime{"ServerRepairTimeSave"};
  static inline const StoredInt ServerRepairPrice{"ServerRepairPriceSave"};
  static inline const StoredInt ServerResultInterstitialLevel{"ServerResultInterstitialLevelSave"};
  static inline const StoredInt ServerScreeenShot{"ServerScreeenShotSave"};
  static inline const StoredInt ServerRateIncentiveStage{"ServerRateIncentiveStageSave"};
  static inline const StoredInt ServerRateIncentiveNum{"ServerRateIncentiveNumSave"};
  static inline const StoredInt ServerRateIncentiveAgain{"ServerRateIncentiveAgainSave"};
  static inline const StoredInt ServerContinue{"ServerContinueSave"};
  static inline const StoredInt ServerContinue2{"ServerContinue2Save"};
  static inline const StoredInt ServerLastMove{"ServerLastMoveSave"};
  static inline const StoredInt ServerBoostPe{"ServerBoostPeSave"};
  static inline const StoredInt ServerBoostCC{"ServerBoostCCSave"};
  static inline const StoredInt ServerBoostAl{"ServerBoostAlSave"};
  static inline int ServerAppRateIncentive = 0;
  static inline int RateDialogInterval = 3;
  // For the days 1 to 7, and the items 1 to 5.
  static StoredInt ServerLoginBonus(int day) { return StoredInt("ServerLoginBonus" + std::to_string(day) + "Save"); }
  static StoredInt ServerItem(int item) { return StoredInt("ServerItem" + std::to_string(item) + "Save"); }

  // What MainTable::GetKey calls once the ad settings are in, and when the table names a newer version.
  static inline engine::Ref<ServerKeyGet> instance;
  static inline engine::Action newAppVerAction;
  engine::Action loadAction;

 protected:
  void OnCreate() override;
  void OnStart() override { FirstCheck(); }
};
