/*
 * Tracks the status of one ad and passes the network's events to the listener that started the
 * load. Watch ties an ad's events to the handlers; failure, opening and closing go through Report,
 * which drops them once Initialize has cleared the listener.
 */
#include "ads/clients/ad_client_base.h"

#include "engine/runtime/type_name.h"
#include "online/measurement/adjust_manager.h"

using engine::Bind;

void AdClientBase::Load(IAdEvent& adEvent) {
  if (IsBusy()) return;
  adEvent_ = adEvent;
  // Set before StartLoad, since HandleLoaded accepts an answer only in this status.
  adStatus_ = AdStatus::Loading;
  StartLoad();
}

void AdClientBase::Initialize() {
  adEvent_ = nullptr;
  adStatus_ = AdStatus::None;
}

void AdClientBase::Watch(platform::Ad& ad) {
  ad.onOpened.Add(Bind(*this, &AdClientBase::HandleOpened));
  ad.onClosed.Add(Bind(*this, &AdClientBase::HandleClosed));
  ad.onPaid.Add(Bind(*this, &AdClientBase::HandlePaid));
}

void AdClientBase::HandleLoaded() {
  // Ignores a repeated report, and one that comes after Hide has set Closed.
  if (!adEvent_ || adStatus_ != AdStatus::Loading) return;
  adStatus_ = AdStatus::Loaded;
  adEvent_->OnAdLoaded(engine::TypeName(typeid(*this)));
}

void AdClientBase::HandleFailed() { Report(AdStatus::LoadFailed, &IAdEvent::OnAdFailedToLoad); }

void AdClientBase::HandleOpened() { Report(AdStatus::Show, &IAdEvent::OnAdOpening); }

void AdClientBase::HandleClosed() { Report(AdStatus::Closed, &IAdEvent::OnAdClosed); }

void AdClientBase::HandlePaid(const platform::AdValue& value) {
  if (adEvent_) AdjustManager::ReportAdRevenue(value, revenueLabel_);
}

void AdClientBase::Report(::AdStatus status, void (IAdEvent::*event)()) {
  if (!adEvent_) return;
  // Set before the event, because a listener may load again from OnAdClosed and that Loading must
  // not be overwritten.
  adStatus_ = status;
  (*adEvent_.*event)();
}
