/*
 * Plays the game against ads and checks when they come and that the player can go on afterwards.
 * Two stories swap in a ScriptedAds while the app starts, then choose how the next ad loads and
 * shows; the others use the ads that the app brings itself.
 */
#include "game/game_test.h"
#include "state/save_data.h"
#include "state/server/server_key_get.h"

namespace {

using enum ScriptedAds::Loading;
using enum ScriptedAds::Showing;

// How loading ends, then how showing ends. In the first two pairs no ad fills, so the second value
// has nothing to act on.
constexpr std::pair<ScriptedAds::Loading, ScriptedAds::Showing> Failures[] = {
    {Fails, IsWatched}, {Stalls, IsWatched}, {Fills, FailsToOpen}, {Fills, HasExpired}, {Fills, Throws}};

class Ads : public Game {
 protected:
  void UseScriptedNetwork() const { platform::GetServices().ads = network; }
  // Nobody places a stone, so the ten seconds run out and end the game.
  void LetTheClockDecideAGame() {
    StartGame({.twoPlayers = true, .seconds = 10});
    WaitFor("PlayMoreButton");
  }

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
  // Not Launch, which waits for the title: the card holds the app in the boot scene until it is
  // tapped.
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
  for (const auto& failure : Failures) {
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

TEST_F(Ads, TheInterstitialComesAtTheServersCountOfGamesAndPuzzles) {
  Launch();
  const int count = ServerKeyGet::ServerCountInterstitialNotJP();
  ASSERT_GT(count, 1);
  // With a server count of 3 this makes six results: the card comes after the third and the sixth,
  // and the sixth is the puzzle, so both kinds share one count.
  for (int result = 1; result <= 2 * count; ++result) {
    SCOPED_TRACE(result);
    const bool puzzle = result == 2 * count;
    if (puzzle) {
      StartPuzzle(Difficulty::Easy, 1);
      PlaceStones({{0, 0}});
      WaitFor("ResultStageDialog");
    } else {
      LetTheClockDecideAGame();
    }
    Wait(1);
    const char* const wayOn = puzzle ? "RetryButton" : "PlayMoreButton";
    ASSERT_EQ(IsShown("InterstitialCard"), result % count == 0);
    if (result % count == 0) {
      EXPECT_FALSE(CanTap(wayOn));
      Tap("InterstitialCard/ContinueButton");
    }
    EXPECT_TRUE(CanTap(wayOn));
  }
}

TEST_F(Ads, NoFailureOfAnInterstitialLeavesTheResultBlocked) {
  // Loading fails from the launch on, so no ad that filled early is left over for the first story.
  network->interstitial.loading = Fails;
  Launch([&] { UseScriptedNetwork(); });
  ServerKeyGet::ServerCountInterstitialNotJP.Set(1);
  for (const auto& failure : Failures) {
    std::tie(network->interstitial.loading, network->interstitial.showing) = failure;
    const int loads = network->interstitial.Loads();
    LetTheClockDecideAGame();
    // Long enough for a stalled load to be given up too.
    Wait(11);
    EXPECT_EQ(network->interstitial.Loads(), loads + 1);
    EXPECT_TRUE(CanTap("PlayMoreButton"));
  }
}

}  // namespace
