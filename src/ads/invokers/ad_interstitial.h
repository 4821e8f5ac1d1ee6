#pragma once

#include "ads/invokers/ad_invoker_base.h"

// Shows an interstitial when the spot's lottery says so, and keeps the next one loaded.
class AdInterstitial final : public AdInvokerBase {
 public:
  void Load() { Preload(); }
  // The loading overlay is up until the request ends; then `finishAction` runs, whether an ad was shown or not.
  void Show(engine::Action finishAction);
  // Draws whether an ad is shown this time.
  bool CheckDispAd(int spot) const;

  void OnAdClosed() override;

 private:
  static void Finish();

  // Shared, because an ad reports its close to the invoker that loaded it, which need not be the one that showed it.
  static inline engine::Action adFinishAction_;
};
