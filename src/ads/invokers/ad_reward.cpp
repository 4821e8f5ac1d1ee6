/*
 * Runs a rewarded video from request to payout: Show keeps the action, OnAdRewarded only marks it
 * as earned, and the close starts a routine that pays a frame later and loads the next video.
 */
#include "ads/invokers/ad_reward.h"

#include <utility>

#include "state/scene_flags.h"

void AdReward::Show(engine::Action rewardAction, engine::Action failedAction) {
  adRewardAction_ = std::move(rewardAction);
  const auto fail = [failedAction = std::move(failedAction)] {
    SceneFlags::loading = false;
    if (failedAction) failedAction();
  };
  if (!PrepareClient()) return fail();
  // Otherwise the video on the screen ends this request too.
  if (Client()->AdStatus() != AdStatus::Show) InvokeAd(fail);
}

void AdReward::OnAdClosed() { engine::Launch(SettleNextFrame(*this)); }

void AdReward::OnAdRewarded() {
  AdInvokerBase::OnAdRewarded();
  isRewarded_ = true;
}

// Some networks announce the reward just after the close.
engine::Routine AdReward::SettleNextFrame(engine::Ref<AdReward> invoker) {
  co_await engine::NextFrame();
  // Done before the check below, so the overlay comes down even if the invoker is gone.
  SceneFlags::loading = false;
  if (!invoker) co_return;
  invoker->AdInvokerBase::OnAdClosed();
  const engine::Action reward = std::exchange(invoker->adRewardAction_, {});
  if (std::exchange(invoker->isRewarded_, false) && reward) reward();
  invoker->Load();
}
