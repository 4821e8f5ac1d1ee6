/*
 * Runs the built-in tip ads through the platform's ad interface: full-screen cards, a rewarded
 * card with a countdown, and a banner strip. Show loads an ad, waits for it to arrive, hooks its
 * events to one string and opens it, so a test can compare the whole order of events at once. Ads
 * have to outlive the scene they were opened in, so two tests reload the scene while one exists.
 */
#include "desktop/ads/house_ads.h"

#include <set>

#include "desktop/ads/tip_card.h"
#include "desktop/ads/tip_strip.h"
#include "state/scene_flags.h"
#include "support/scene_test.h"
#include "ui/kit.h"

namespace {

using testing::IsEmpty;
using enum platform::FullScreenFormat;

class HouseNetwork : public SceneTest {
 protected:
  HouseNetwork() { LocalizeManager::SetLanguage(); }

  // Its events are written to `events`.
  std::shared_ptr<platform::FullScreenAd> Show(platform::FullScreenFormat format) {
    std::shared_ptr<platform::FullScreenAd> ad;
    network.Load(format, "unit", [&](auto loaded, const std::string&) { ad = loaded; });
    WaitUntil([&] { return ad != nullptr; });
    events.clear();
    ad->onOpened.Add([this] { events += "opened "; });
    ad->onClosed.Add([this] { events += "closed "; });
    ad->onPaid.Add([this](const auto&) { events += "paid "; });
    ad->onFailedToOpen.Add([this](const auto&) { events += "failed "; });
    ad->Show([this](const auto&) { events += "rewarded "; });
    Frames();
    return ad;
  }

  desktop::HouseAds network;
  std::string events;
};

TEST_F(HouseNetwork, ACardOutlastsItsSceneCoversTheNextAndClosesAtATapOrTheBackKey) {
  const auto ad = Show(Interstitial);
  ReloadScene();
  int reached = 0;
  engine::Object& page = ui::Page("Page");
  // The button and the back key handler count any input that gets through the card.
  ui::Button(page, "Behind", "").OnClick([&] { ++reached; });
  page.Add<ui::BackKey>([&] { ++reached; });
  Wait(10);
  // After ten seconds the card is still up, so it does not close by itself.
  EXPECT_EQ(SceneFlags::screenCovers, 1);
  TapAt({-200, -380});
  // An ad can be shown once; showing it again after it closed only reports a failure.
  ad->Show();
  Frames();
  EXPECT_EQ(events, "opened closed failed ");

  Show(AppOpen);
  Press(engine::KeyCode::Escape);
  EXPECT_EQ(events, "opened closed ");
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(SceneFlags::screenCovers, 0);
}

TEST_F(HouseNetwork, TheRewardTakesFiveSecondsOfWatching) {
  Show(Rewarded);
  // The sixty paused seconds must not count towards the reward.
  Pause();
  Wait(60);
  Resume();
  Wait(4.5);
  TapAt({0, 0});
  // 4.5 of the 5 seconds have passed and the remaining half is rounded up to 1; the tap on the
  // middle did not close the card.
  EXPECT_EQ(Label("SecondsText"), "Your hint in 1 s");
  Tap("RewardedCard/CloseButton");
  Wait(2);
  EXPECT_EQ(events, "opened closed ");

  Show(Rewarded);
  Wait(5.2);
  Tap("RewardedCard/ContinueButton");
  EXPECT_EQ(events, "opened rewarded closed ");
}

TEST_F(HouseNetwork, TheBannerKeepsToItsStripDealsEveryTipAndGoesWithItsView) {
  auto banner = network.CreateBanner("unit", platform::StandardBannerSize, platform::BannerPosition::Bottom);
  banner->Load();
  banner->Hide();
  Wait(1);
  EXPECT_FALSE(IsShown("Banner"));
  banner->Show();
  ReloadScene();
  const engine::Object& strip = Get("Banner/Strip");
  // The screen is 450 by 800 around the origin with y upwards, so the strip fills its lowest 56
  // units.
  EXPECT_EQ(strip.ToWorld().Bounds(strip.LocalRect()), (engine::Rect{-225, -400, 450, 56}));

  std::set<std::string> seen;
  // Each wait is one second longer than a refresh, so each pass reads the next tip; a repeat
  // before the whole list was dealt would leave the set too small.
  for (size_t i = 0; i < desktop::Tips().size(); ++i) {
    seen.insert(Label("Banner"));
    Wait(desktop::TipStrip::RefreshSeconds + 1);
  }
  EXPECT_EQ(seen.size(), desktop::Tips().size());

  banner.reset();
  Frames();
  EXPECT_FALSE(IsShown("Banner"));
}

TEST_F(HouseNetwork, EveryTipFitsItsCardAndTheBannerInEveryLanguage) {
  const engine::Object& strip = desktop::TipStrip::Build(ui::Area(ui::Screen("Screen")).CutBottom(56), "Strip").Owner();
  for (int language = 0; language < static_cast<int>(LocalizeManager::LANGUAGE::RUSSIAN); ++language) {
    LocalizeManager::Language.Set(language);
    LocalizeManager::SetLanguage();
    for (const desktop::Tip& tip : desktop::Tips()) {
      strip.GetInChildren<TextLocalize>()->SetKey(tip.text);
      desktop::TipCard& card = desktop::TipCard::Open(Rewarded, tip);
      Frames(2);
      EXPECT_THAT(OverflowingTexts(), IsEmpty());
      // With y upwards, the tip's lower edge has to stay above the top of the countdown.
      EXPECT_GT(Get("Tip").ToWorld().Bounds(Get("Tip").LocalRect()).y,
                Get("Countdown").ToWorld().Bounds(Get("Countdown").LocalRect()).Max().y);
      card.Close();
    }
  }
}

}  // namespace
