#pragma once

namespace Zolv {

// A place for an ad. Its number is the id of its row in the ad table.
enum class AdSetting {
  None = -1,
  BannerMediation = 1,
  InitializeInterstitial,
  ReslutInterstitial,
  ExitDialog,
  IconLeft,
  IconCenter,
  IconRight,
  TitleMore,
  ReslutInterstitialStage,
};

}  // namespace Zolv
