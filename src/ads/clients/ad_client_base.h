#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/signal.h"
#include "engine/scene/ref.h"
#include "platform/configuration.h"
#include "platform/sdk/ad_sdk.h"

enum class AdStatus { None, Loading, Loaded, LoadFailed, Show, Closed };

// Hears what becomes of a client's ad.
class IAdEvent : public engine::Entity {
 public:
  virtual void OnAdLoaded(std::string_view clientName) = 0;
  // Also for an ad that loaded and then failed to open.
  virtual void OnAdFailedToLoad() = 0;
  virtual void OnAdOpening() = 0;
  virtual void OnAdClosed() = 0;
  virtual void OnAdRewarded() = 0;
};

// The names under which the network knows one place for ads.
struct AdUnit : platform::Configuration::AdUnit {
  std::string ios;
};

// One ad format of one network. It reports to whoever started its latest load, and to nobody after a reset: what the
// network says then changes nothing.
class AdClientBase : public engine::Entity {
 public:
  AdUnit adUnit;

  // Ignored while busy.
  void Load(IAdEvent& adEvent);
  // Runs `onFailed`, now or later, if the ad does not appear.
  virtual void Show(engine::Action onFailed) = 0;
  virtual void Hide() {}

  // Forgets the listener and the status.
  void Initialize();

  ::AdStatus AdStatus() const { return adStatus_; }
  void SetAdStatus(::AdStatus status) { adStatus_ = status; }
  bool IsBusy() const { return adStatus_ == AdStatus::Loading || adStatus_ == AdStatus::Loaded; }

 protected:
  // `revenueLabel` names the format in revenue reports, and must be a literal.
  AdClientBase(AdUnit unit, std::string_view revenueLabel) : adUnit(std::move(unit)), revenueLabel_(revenueLabel) {}

  // Drops the previous ad and asks the network for another.
  virtual void StartLoad() = 0;

  IAdEvent* Listener() const { return adEvent_; }
  // Follows the events that all formats have.
  void Watch(platform::Ad& ad);

  void HandleLoaded();
  void HandleFailed();
  virtual void HandleClosed();

 private:
  void HandleOpened();
  void HandlePaid(const platform::AdValue& value);
  void Report(::AdStatus status, void (IAdEvent::*event)());

  std::string_view revenueLabel_;
  engine::Ref<IAdEvent> adEvent_;
  ::AdStatus adStatus_ = AdStatus::None;
};
