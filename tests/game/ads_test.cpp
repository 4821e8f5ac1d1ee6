#include "ads/ad_show_manager.h"
#include "game/game_test.h"
#include "state/save_data.h"

namespace {

using enum ScriptedAds::Loading;
using enum ScriptedAds::Showing;

class Ads : public Game {
 protected:
  void UseScriptedNetwork() const { platform::GetServices().ads = network; }

  std::shared_ptr<ScriptedAds> network = std::make_shared<ScriptedAds>();
};

TEST_F(Ads, TheFirstStartShowsABannerThatStaysAndReportsTheTitle) {
  Launch();
  WaitFor("Banner");
  EXPECT_EQ(http->Sent("&cd=Title&").size(), 1);
  const std::string tip = Label("Banner");
  Tap("PlayButton");
  WaitForScene("PlayConfig");
  EXPECT_EQ(Label("Banner"), tip);
}

TEST_F(Ads, TheRemoteShareBringsAnAppOpenCardAtTheNextStartAndAfterALongAbsence) {
  options.configuration.remoteConfiguration["tessik_show_app_open_ad"] = 100;
  EarlierRun([&] {
    Launch();
    Wait(1);
    EXPECT_FALSE(IsShown("AppOpenCard"));
  });
  Boot();
  Wait(10);
  EXPECT_EQ(engine::Scenes::ActiveName(), "Boot");
  TapAt(MiddleOf(Get("AppOpenCard/Tip")));
  WaitForScene("Title");

  Wait(1);
  Pause();
  clock.Advance(10 * 60);
  Resume();
  WaitFor("AppOpenCard");
  EXPECT_FALSE(CanTap("PlayButton"));
  Press(engine::KeyCode::Escape);
  EXPECT_TRUE(CanTap("PlayButton"));
}

TEST_F(Ads, TheTitleOpensHoweverAForcedAdFails) {
  const std::pair<ScriptedAds::Loading, ScriptedAds::Showing> failures[] = {
      {Fails, IsWatched}, {Stalls, IsWatched}, {Fills, FailsToOpen}, {Fills, HasExpired}, {Fills, Throws}};
  for (const auto& failure : failures) {
    std::tie(network->appOpen.loading, network->appOpen.showing) = failure;
    EarlierRun([&] {
      Boot([&] {
        UseScriptedNetwork();
        SaveData::AppOpenAdPercetage.Set(100);
      });
      Wait(4);
      EXPECT_TRUE(CanTap("PlayButton"));
      EXPECT_EQ(network->appOpen.shows, 0);
    });
  }
}

}  // namespace
