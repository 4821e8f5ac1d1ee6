/*
 * Answers ad requests with playing tips, some frames after the call, so that callers meet the same
 * delay as with a network. A banner builds its screen when it is first filled and keeps it from
 * then on. A full-screen card takes its tip from the shared deck when it is shown, and passes the
 * card's events on to its own callbacks.
 */
#include "desktop/ads/house_ads.h"

#include <utility>

#include "desktop/ads/tip_card.h"
#include "desktop/ads/tip_strip.h"
#include "engine/runtime/application.h"
#include "ui/kit/page.h"

namespace desktop {
namespace {

using namespace engine;
using namespace platform;

constexpr const char* NetworkName = "House";

// The answer is taken by value, so it lives in the coroutine across the frames.
Routine AfterLoading(Action answer) {
  for (int frame = 0; frame < HouseAds::LoadFrames; ++frame) co_await NextFrame();
  answer();
}

class HouseBanner final : public BannerView, public std::enable_shared_from_this<HouseBanner> {
 public:
  explicit HouseBanner(BannerPosition position) : position_(position) {}
  ~HouseBanner() override {
    if (screen_) screen_->Destroy();
  }

  std::string ResponseInfo() const override { return NetworkName; }
  void Load() override { Launch(AfterLoading(Filler())); }
  void Show() override { SetHidden(false); }
  void Hide() override { SetHidden(true); }

 private:
  Action Filler() {
    // The weak pointer lets a banner be dropped while a load is pending or its strip still
    // refreshes; the callback then does nothing.
    return [weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->Fill();
    };
  }

  // Runs after a load and again at each refresh of the strip. The hidden state is read after
  // onLoaded, so a handler that hides the banner there also prevents the impression.
  void Fill() {
    if (!screen_) Build();
    onLoaded();
    if (!hidden_) onImpression();
  }

  void Build() {
    screen_ = ui::Screen("Banner");
    screen_->KeepAcrossScenes();
    screen_->sortingOrder = ui::theme::order::Banner;
    screen_->SetActive(!hidden_);
    ui::Area area(*screen_);
    constexpr float Height = ui::theme::BannerHeight;
    const ui::Area strip = position_ == BannerPosition::Top ? area.CutTop(Height) : area.CutBottom(Height);
    TipStrip::Build(strip, "Strip").onRefreshed.Add(Filler());
  }

  void SetHidden(bool hidden) {
    // The new state is stored even before there is a screen, and Build applies it later. Repeating
    // the current state does nothing, so a second Show counts no second impression.
    if (std::exchange(hidden_, hidden) == hidden || !screen_) return;
    screen_->SetActive(!hidden);
    if (!hidden) onImpression();
  }

  BannerPosition position_;
  bool hidden_ = false;
  Ref<Object> screen_;
};

class HouseCard final : public FullScreenAd, public std::enable_shared_from_this<HouseCard> {
 public:
  HouseCard(FullScreenFormat format, std::shared_ptr<TipDeck> deck) : format_(format), deck_(std::move(deck)) {}

  std::string ResponseInfo() const override { return NetworkName; }
  bool CanShow() const override { return !shown_; }

  void Show(Rewarded onRewarded) override {
    const auto self = shared_from_this();
    // A card can be shown once. It is marked before it opens, so a call to Show from one of its
    // own callbacks is refused too.
    if (std::exchange(shown_, true)) return Post([self] { self->onFailedToOpen("the ad has been shown already"); });

    TipCard& card = TipCard::Open(format_, deck_->Next());
    if (onRewarded) card.onRewarded.Add([onRewarded = std::move(onRewarded)] { onRewarded({"hint", 1}); });
    // Holding self here keeps the ad alive while the card is open, even if the caller lets go of
    // it.
    card.onClosed.Add([self] { self->onClosed(); });
    onOpened();
    onImpression();
  }

 private:
  FullScreenFormat format_;
  std::shared_ptr<TipDeck> deck_;
  bool shown_ = false;
};

}  // namespace

BannerSize HouseAds::AdaptiveBannerSize(int width) const {
  // Scales the strip's height with the width: half the page's width gives half the height, with
  // any fraction dropped.
  return {width, static_cast<int>(width * ui::theme::BannerHeight / ui::theme::PageSize.x)};
}

std::shared_ptr<BannerView> HouseAds::CreateBanner(const std::string&, BannerSize, BannerPosition position) {
  return std::make_shared<HouseBanner>(position);
}

void HouseAds::Load(FullScreenFormat format, const std::string&, Loaded onLoaded) {
  const auto ad = std::make_shared<HouseCard>(format, deck_);
  Launch(AfterLoading([ad, onLoaded = std::move(onLoaded)] { onLoaded(ad, ""); }));
}

}  // namespace desktop
