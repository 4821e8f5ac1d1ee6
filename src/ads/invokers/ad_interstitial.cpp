/*
 * Decides whether a request shows an interstitial, and ends it in Finish, which lowers the overlay
 * and runs the stored action.
 */
#include "ads/invokers/ad_interstitial.h"

#include <utility>

#include "ads/ad_manager.h"
#include "state/scene_flags.h"

void AdInterstitial::Show(engine::Action finishAction) {
  SceneFlags::loading = true;
  adFinishAction_ = std::move(finishAction);
  if (!PrepareClient()) return Finish();
  // The ad on the screen ends this request too.
  if (Client()->AdStatus() == AdStatus::Show) return;
  if (!CheckDispAd(static_cast<int>(Spot()))) return Finish();
  InvokeAd(Finish);
}

bool AdInterstitial::CheckDispAd(int spot) const {
  // The number drawn only decides whether to show; PrepareClient has already chosen the client.
  return ZolvFramework::Ad::AdManager::GetAdPublisher(spot) >= 0 && !AdClients().empty() && AdClients().front();
}

void AdInterstitial::OnAdClosed() {
  AdInvokerBase::OnAdClosed();
  Finish();
  Load();
}

void AdInterstitial::Finish() {
  SceneFlags::loading = false;
  // Emptied before the call, because the action may ask for another interstitial and store a new
  // one.
  if (const engine::Action finish = std::exchange(adFinishAction_, {})) finish();
}
