#pragma once

#include "desktop/ads/tips.h"
#include "engine/input/handlers.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/sdk/ad_sdk.h"
#include "ui/kit/area.h"

namespace desktop {

// A tip that fills the screen, over whatever scene is showing, and takes every tap and the back key.
// An interstitial or app-open card closes at any tap. A rewarded one counts down first, and until then only its cross
// and the back key close it.
class TipCard : public engine::Component, public engine::PointerHandler, public engine::BackHandler {
 public:
  static constexpr float RewardSeconds = 5;

  // The object is named "InterstitialCard", "RewardedCard" or "AppOpenCard".
  static TipCard& Open(platform::FullScreenFormat format, const Tip& tip);

  // The countdown has run out.
  engine::Signal<> onRewarded;
  engine::Signal<> onClosed;

  void Close();

  void OnClick(const engine::Pointer&) override;
  void OnBack() override { Close(); }

 protected:
  void OnFrame() override;

 private:
  void AddHeader(ui::Area area, platform::FullScreenFormat format);
  void AddCountdown(ui::Area area);
  void CountDown();

  float age_ = 0;
  engine::Ref<engine::Object> content_;
  engine::Ref<engine::Object> continueButton_;
  // Null on a card that has none, and once it has run out.
  engine::Ref<engine::Object> countdown_;
  engine::Ref<engine::Text> secondsLeft_;
  engine::Ref<engine::Image> progress_;
};

}  // namespace desktop
