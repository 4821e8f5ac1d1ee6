#pragma once

#include "ads/invokers/ad_invoker_base.h"

// Shows a rewarded video, pays its reward once it has closed, and keeps the next one loaded.
class AdReward final : public AdInvokerBase {
 public:
  void Load() { Preload(); }
  // Every end of the request takes the loading overlay down. A video that is closed early runs neither action.
  void Show(engine::Action rewardAction, engine::Action failedAction);

  void OnAdClosed() override;
  void OnAdRewarded() override;

 private:
  static engine::Routine SettleNextFrame(engine::Ref<AdReward> invoker);

  engine::Action adRewardAction_;
  bool isRewarded_ = false;
};
