/*
 * Plays an ad network from the settings in each Format and Banner. Loads and shows answer through
 * engine::Post, so their callbacks come after the call has returned; Start and the late answers to
 * stalled loads call back directly. An Ad keeps a reference to its Format, and on opening it
 * becomes the Format's shown ad, which Pay, GrantReward and Close then act on. Those three need an
 * ad to have opened first.
 */
#include "support/scripted_ads.h"

#include <stdexcept>

#include "engine/runtime/application.h"

class ScriptedAds::Format::Ad final : public platform::FullScreenAd, public std::enable_shared_from_this<Ad> {
 public:
  explicit Ad(Format& format) : format_(format) {}

  Rewarded onRewarded;

  std::string ResponseInfo() const override { return "scripted"; }
  bool CanShow() const override { return !used_ && format_.showing != Showing::HasExpired; }

  void Show(Rewarded rewardedCallback) override {
    if (format_.showing == Showing::Throws) throw std::runtime_error("the ad broke");
    // Worked out before `used_` is set, because CanShow is false from then on. A second Show of
    // the same ad therefore ends in onFailedToOpen.
    const bool opens = CanShow() && format_.showing != Showing::FailsToOpen;
    used_ = true;
    onRewarded = std::move(rewardedCallback);
    // The captured pointer keeps the ad alive until the posted call runs, even if the caller lets
    // go of it.
    engine::Post([self = shared_from_this(), opens] { opens ? self->Open() : self->onFailedToOpen("cannot open"); });
  }

 private:
  void Open() {
    ++format_.shows;
    format_.shown_ = shared_from_this();
    onOpened();
    onImpression();
    if (format_.showing == Showing::StaysOpen) return;
    // Posted separately, so that opening and closing are not one step. The reward comes before the
    // close.
    engine::Post([&format = format_] {
      format.GrantReward();
      format.Close();
    });
  }

  Format& format_;
  bool used_ = false;
};

void ScriptedAds::Format::FillLate() { AnswerLate(true); }

void ScriptedAds::Format::FailLate() { AnswerLate(false); }

void ScriptedAds::Format::AnswerLate(bool fills) {
  if (stalled_.empty()) return;
  // Copied out and removed before it is called, so that a callback which loads again can safely
  // add to `stalled_`.
  const Loaded onLoaded = stalled_.front();
  stalled_.erase(stalled_.begin());
  fills ? onLoaded(std::make_shared<Ad>(*this), "") : onLoaded(nullptr, "no fill");
}

void ScriptedAds::Format::Pay(const platform::AdValue& value) const { shown_->onPaid(value); }

void ScriptedAds::Format::GrantReward() const {
  if (shown_->onRewarded) shown_->onRewarded({"hint", 1});
}

void ScriptedAds::Format::Close() const { shown_->onClosed(); }

void ScriptedAds::Banner::Load() {
  if (loading == Loading::Stalls) return;
  engine::Post([self = shared_from_this()] {
    // The setting is read when the post runs, so a change made after Load still counts. `loaded`
    // is set before the callback, which can then already see the banner as shown.
    self->loaded = self->loading == Loading::Fills;
    self->loaded ? self->onLoaded() : self->onLoadFailed("no fill");
  });
}

bool ScriptedAds::IsBannerShown() const {
  const auto view = banner.lock();
  return view && view->loaded && !view->hidden;
}

void ScriptedAds::Start(Started onStarted) {
  if (starts) onStarted({{"Scripted", true}});
}

std::shared_ptr<platform::BannerView> ScriptedAds::CreateBanner(const std::string&, platform::BannerSize size,
                                                                platform::BannerPosition) {
  const auto view = std::make_shared<Banner>();
  view->loading = bannerLoading;
  view->size = size;
  banner = view;
  return view;
}

void ScriptedAds::Load(platform::FullScreenFormat format, const std::string& unitId, Loaded onLoaded) {
  using enum platform::FullScreenFormat;
  // The outcome is chosen here, at the time of the load, and later changes to `loading` do not
  // affect it.
  Format& script = format == Interstitial ? interstitial : format == Rewarded ? rewarded : appOpen;
  script.requestedUnits.push_back(unitId);
  if (script.loading == Loading::Stalls) {
    script.stalled_.push_back(std::move(onLoaded));
  } else if (script.loading == Loading::Fails) {
    engine::Post([onLoaded] { onLoaded(nullptr, "no fill"); });
  } else {
    engine::Post([onLoaded, &script] { onLoaded(std::make_shared<Format::Ad>(script), ""); });
  }
}
