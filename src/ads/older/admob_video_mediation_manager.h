#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/sdk/ad_sdk.h"

// Keeps a rewarded video of its own loaded: one each time it is switched on, and another after each one shown.
class AdmobVideoMediationManager : public engine::Component {
 public:
  // Takes the ad unit of the configuration.
  AdmobVideoMediationManager();

  std::string adUnitId;
  engine::Action rewardedAction;

  // Settings of a mediated network and of another platform, which no load here carries.
  std::string APP_ID;
  std::string ZONE_ID_ONE;
  std::string adUnitId_iOS;
  std::string APP_ID_iOS;
  std::string ZONE_ID_ONE_iOS;

  void SetAction(engine::Action action) { rewardedAction = std::move(action); }
  // Does nothing without a video that can be shown.
  void Show();

 protected:
  void OnEnable() override { Load(); }

 private:
  void Load();
  void HandleLoadAnswer(std::shared_ptr<platform::FullScreenAd> ad, const std::string& error);
  void HandleRewarded(const platform::Reward& reward) const;

  std::shared_ptr<platform::FullScreenAd> rewardedAd_;
};
