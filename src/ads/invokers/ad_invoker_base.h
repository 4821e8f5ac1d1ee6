#pragma once

#include <memory>
#include <stop_token>
#include <vector>

#include "ads/clients/ad_client_base.h"
#include "engine/scene/routine.h"

enum class AdSpot { Undefined = -1, Banner, Interstitial, StageInsterstitial, Reward };

// Runs the ad requests of one spot: load unless an ad is waiting, show it, and give up when that takes too long or
// goes wrong. Copies share their clients.
class AdInvokerBase : public IAdEvent {
 public:
  // By publisher number; entries may be empty.
  using Clients = std::vector<std::shared_ptr<AdClientBase>>;

  // Of game time, so a paused game does not run out of it.
  static constexpr float TimeOutSeconds = 10;

  Clients androidClients;
  // Of another platform, and never drawn here.
  Clients iosClients;

  ~AdInvokerBase() override { CancelTokenSource(); }

  const Clients& AdClients() const { return androidClients; }
  static bool IsEditor();

  // An invoker that draws no client here never shows anything.
  void Initialize(AdSpot spot);
  // Null when the lottery names no client that exists.
  AdClientBase* ForceGetAdClient() const;

  // Replaces a request that is still waiting. `failedAction` may be empty.
  void InvokeAd(engine::Action failedAction);
  void CancelTokenSource();

  void OnAdLoaded(std::string_view clientName) override;
  void OnAdFailedToLoad() override;
  void OnAdOpening() override;
  void OnAdClosed() override;
  void OnAdRewarded() override;

 protected:
  AdInvokerBase() = default;
  AdInvokerBase(const AdInvokerBase& settings)
      : IAdEvent(settings), androidClients(settings.androidClients), iosClients(settings.iosClients) {}

  AdSpot Spot() const { return adSpot_; }
  AdClientBase* Client() const { return adClient_; }

  // Initialised, online, and with a client that is free.
  bool CanLoad() const;
  void Preload();
  // Draws the client anew unless the current one has an ad coming. False when no request can be made.
  bool PrepareClient();

 private:
  engine::Routine ShowWhenLoaded(std::stop_token cancel);
  engine::Routine WaitForLoad(std::stop_token cancel) const;
  engine::Routine CheckTimeOut(std::stop_token cancel);
  // The end of every request that shows nothing.
  void FailRequest();
  std::string Name() const;

  bool isInitialized_ = false;
  AdSpot adSpot_ = AdSpot::Undefined;
  engine::Ref<AdClientBase> adClient_;
  // Ends both waits of the current request.
  std::stop_source cancellation_{std::nostopstate};
  // Runs when the request times out, or fails in any other way.
  engine::Action timeOutAction_;
};
