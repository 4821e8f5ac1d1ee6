/*
 * Runs an ad request as two routines under one stop token: ShowWhenLoaded loads and shows, while
 * CheckTimeOut limits the wait. The one that settles the request stops the other through
 * CancelTokenSource. Failures meet in FailRequest, which resets the client and runs the failure
 * action. Initialize has to come first, as CanLoad and PrepareClient refuse without it.
 */
#include "ads/invokers/ad_invoker_base.h"

#include <optional>
#include <utility>

#include "ads/ad_manager.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/runtime/type_name.h"
#include "framework/base/debug.h"
#include "platform/services.h"

using engine::NextFrame;
using engine::Routine;

namespace {

bool IsOnline() { return platform::GetDevice().IsNetworkReachable(); }

}  // namespace

bool AdInvokerBase::IsEditor() { return !engine::Application::IsPlaying(); }

void AdInvokerBase::Initialize(AdSpot spot) {
  adSpot_ = spot;
  adClient_ = ForceGetAdClient();
  if (!adClient_) return;
  // This also gives up a load that another invoker began on a shared client, so preloading has to
  // wait until all sharers are initialised.
  adClient_->Initialize();
  isInitialized_ = true;
}

AdClientBase* AdInvokerBase::ForceGetAdClient() const {
  const int publisher = ZolvFramework::Ad::AdManager::ForceGetAdPublisher(static_cast<int>(adSpot_));
  // With one client in the list, 0 selects it, while -1 and 1 give null.
  return publisher >= 0 && publisher < std::ssize(androidClients) ? androidClients[publisher].get() : nullptr;
}

bool AdInvokerBase::CanLoad() const { return isInitialized_ && IsOnline() && adClient_ && !adClient_->IsBusy(); }

void AdInvokerBase::Preload() {
  if (CanLoad()) adClient_->Load(*this);
}

bool AdInvokerBase::PrepareClient() {
  if (!isInitialized_ || !IsOnline()) return false;
  if (!adClient_ || !adClient_->IsBusy()) adClient_ = ForceGetAdClient();
  return adClient_ != nullptr;
}

// Needs a client, which the routines use without a check; CanLoad and PrepareClient make sure of
// one.
void AdInvokerBase::InvokeAd(engine::Action failedAction) {
  CancelTokenSource();
  timeOutAction_ = std::move(failedAction);
  cancellation_ = std::stop_source();
  // Launched first, because CheckTimeOut quits as soon as it finds the client not Loading.
  engine::Launch(ShowWhenLoaded(cancellation_.get_token()));
  engine::Launch(CheckTimeOut(cancellation_.get_token()));
}

void AdInvokerBase::CancelTokenSource() { cancellation_.request_stop(); }

// The destructor cancels, so none of these routines comes back to an invoker that is gone.
Routine AdInvokerBase::ShowWhenLoaded(std::stop_token cancel) {
  try {
    // Ignored when a preloaded ad is waiting; the status is then Loaded already and the wait has
    // nothing to do.
    adClient_->Load(*this);
    co_await WaitForLoad(cancel);
    co_await NextFrame(cancel);

    if (adClient_->AdStatus() == AdStatus::Loaded) {
      // Stops the time limit before the ad opens. From here on, a failure arrives through the
      // action given to Show.
      CancelTokenSource();
      adClient_->Show(engine::Bind(*this, &AdInvokerBase::FailRequest));
      co_return;
    }
  } catch (const engine::Cancelled&) {
    // Whoever cancelled has taken over the request, so FailRequest must not run here.
    co_return;
  } catch (const std::exception& error) {
    Debug::Log("{} : 広告表示失敗。{}", Name(), error.what());
  }
  // Reached after an exception, and after a load that ended in anything but Loaded.
  FailRequest();
}

// The pool thread only sets the wait up. The client is looked at on the main thread, from the next frame on.
Routine AdInvokerBase::WaitForLoad(std::stop_token cancel) const {
  // Captures by reference, which holds because the wait is awaited to its end inside this routine.
  const auto isLoading = [&] { return !cancel.stop_requested() && adClient_->AdStatus() == AdStatus::Loading; };
  std::optional<Routine> wait;
  co_await engine::OnPoolThread([&] { wait.emplace(engine::While(isLoading, cancel)); });
  co_await std::move(*wait);
}

Routine AdInvokerBase::CheckTimeOut(std::stop_token cancel) {
  float count = 0;
  try {
    while (count < TimeOutSeconds) {
      // At 0.02 seconds a frame, the limit of 10 is reached after about 500 frames.
      count += engine::Time::Delta();
      if (adClient_->AdStatus() != AdStatus::Loading) co_return;
      co_await NextFrame(cancel);
    }
  } catch (const engine::Cancelled& cancelled) {
    Debug::Log("CheckTimeOut {} : TimeCount = {}", cancelled.what(), count);
    co_return;
  }
  Debug::LogError("Time Out");
  FailRequest();
}

void AdInvokerBase::FailRequest() {
  CancelTokenSource();
  // Clears the listener, so a late answer to the abandoned load changes nothing, and frees the
  // client for another.
  if (adClient_) adClient_->Initialize();
  // Emptied before the call, so a second failure of the same request finds nothing to run.
  if (const engine::Action failed = std::exchange(timeOutAction_, {})) failed();
}

std::string AdInvokerBase::Name() const { return engine::TypeName(typeid(*this)); }

void AdInvokerBase::OnAdLoaded(std::string_view clientName) { Debug::Log("{} : OnAdLoaded {}", Name(), clientName); }
// Only logs: ShowWhenLoaded learns of a failed load from the client's status.
void AdInvokerBase::OnAdFailedToLoad() { Debug::Log("{} : OnAdFailedToLoad", Name()); }
void AdInvokerBase::OnAdOpening() { Debug::Log("{} : OnAdOpening", Name()); }
void AdInvokerBase::OnAdClosed() { Debug::Log("{} : OnAdClosed", Name()); }
void AdInvokerBase::OnAdRewarded() { Debug::Log("{} : OnAdRewarded", Name()); }
