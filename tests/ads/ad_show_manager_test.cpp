/*
 * Tests an ad request from the draw through loading and showing to its callback, with scripted ad
 * formats, device and time. An interstitial ends in finished; a video ends in rewards if it pays
 * and in finished if it fails. SceneFlags::loading is set while a request holds the screen. The
 * fixture starts by resetting flags, counters and manager, since these are static and would carry
 * over from one test to the next.
 */
#include "ads/ad_show_manager.h"

#include "ads/ad_settings.h"
#include "ads/ad_table.h"
#include "ads/older/ad_mob_manager.h"
#include "engine/runtime/resources.h"
#include "state/scene_flags.h"
#include "state/server/server_key_get.h"
#include "support/captured_log.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using ZolvFramework::Ad::AdManager;
using enum ScriptedAds::Loading;
using enum ScriptedAds::Showing;

class Ads : public SceneTest {
 protected:
  Ads() {
    SceneFlags::Reset();
    AdMobManager::ResultInterstitialCount = 0;
    RegisterAdSettings();
    AdShowManager::InitializeSettings();
    AdShowManager::InitializeReset();
  }

  void Preload() {
    AdShowManager::InitializeAds();
    Frames();
  }
  void EndGame() {
    AdShowManager::ShowInterstitial([this] { ++finished; });
  }
  void AskForVideo() {
    AdShowManager::ShowReward([this] { ++rewards; }, [this] { ++finished; });
  }

  ScriptedAds& ads = services.ads;
  int finished = 0;
  int rewards = 0;
};

TEST_F(Ads, AnInterstitialHoldsTheOverlayUntilItClosesAndTheNextIsPreloaded) {
  ads.interstitial.showing = StaysOpen;
  Preload();
  EndGame();
  // Far longer than a load may take: the ten-second limit no longer applies to an ad that is open.
  Wait(30);
  EXPECT_EQ(ads.interstitial.shows, 1);
  EXPECT_TRUE(SceneFlags::loading);

  // The other spot's request waits for the same ad.
  AdShowManager::ShowStageInterstitial([this] { finished += 10; });
  Frames(5);
  // The amount is in millionths, so 1'500'000 is reported as 1.5.
  ads.interstitial.Pay({1'500'000, "JPY"});
  ads.interstitial.Close();
  EXPECT_FALSE(SceneFlags::loading);
  // Ten and not eleven: the later request's callback has replaced the first one, and the single ad
  // ends both.
  EXPECT_EQ(finished, 10);
  EXPECT_EQ(ads.interstitial.shows, 1);
  EXPECT_THAT(ads.interstitial.requestedUnits, ElementsAre("house/interstitial", "house/interstitial"));
  EXPECT_THAT(services.attribution.adRevenue, ElementsAre(RecordingAttribution::AdRevenue{"admob_sdk", 1.5, "JPY"}));
}

TEST_F(Ads, GamesAndPuzzlesCountTogetherTowardsTheNumberOfTheDevicesLanguage) {
  // The two numbers differ so that the pattern of shown ads tells which one was used.
  ServerKeyGet::ServerCountInterstitialNotJP.Set(3);
  ServerKeyGet::ServerCountInterstitialJP.Set(2);
  const auto shownAfterEach = [&](int results) {
    std::string shown;
    for (int i = 0; i < results; ++i) {
      const int before = ads.interstitial.shows;
      // Even turns end a game and odd ones a puzzle. With a shared count of 3, the third and sixth
      // results show an ad; separate counts would give another pattern.
      i % 2 ? AdShowManager::ShowStageInterstitial() : AdShowManager::ShowInterstitial();
      Wait(1);
      shown += ads.interstitial.shows > before ? '#' : '.';
    }
    return shown;
  };
  EXPECT_EQ(shownAfterEach(6), "..#..#");
  services.device.systemLanguage = "Japanese";
  EXPECT_EQ(shownAfterEach(4), ".#.#");
}

TEST_F(Ads, ALostDrawEndsTheRequestAtOnce) {
  Preload();
  // The ad is already loaded, so only the lost draw can keep it from showing.
  AdManager::SetCache(AdTable({{.spot = 1, .percent = 0}}));
  EndGame();
  EXPECT_FALSE(SceneFlags::loading);
  Wait(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(ads.interstitial.shows, 0);
}

TEST_F(Ads, AVideoPaysOnlyWhenItWasWatchedAndOnlyOnceItHasClosed) {
  ads.rewarded.showing = StaysOpen;
  // R is the reward notice, C the close, and a dot a frame.
  const std::pair<std::string, int> cases[] = {{"R..C", 1}, {"C", 0}, {"CR", 1}, {"C", 0}};
  // In "CR" the reward notice follows the close within the same frame and still pays. Each bare
  // "C" comes after a paid run, to show that an earlier reward is not carried over.
  for (const auto& [events, paid] : cases) {
    SCOPED_TRACE(events);
    rewards = 0;
    AskForVideo();
    Wait(1);
    for (const char event : events)
      event == 'R' ? ads.rewarded.GrantReward() : event == 'C' ? ads.rewarded.Close() : Frames();
    EXPECT_TRUE(SceneFlags::loading);
    // The plugin's notices only leave a mark; the request ends and pays in the next frame.
    EXPECT_EQ(rewards, 0);
    Frames();
    EXPECT_FALSE(SceneFlags::loading);
    EXPECT_EQ(rewards, paid);
  }
  // Closing a video early is not a failure, so it runs neither callback.
  EXPECT_EQ(finished, 0);
}

TEST_F(Ads, EveryFailureEndsTheRequestOnceAndSpoilsNoLaterOne) {
  const struct {
    const char* name;
    ScriptedAds::Loading loading;
    ScriptedAds::Showing showing;
    bool online = true;
  } failures[] = {{"no fill", Fails, IsWatched},  {"stall", Stalls, IsWatched}, {"fails to open", Fills, FailsToOpen},
                  {"expired", Fills, HasExpired}, {"throws", Fills, Throws},    {"offline", Fills, IsWatched, false}};
  for (const bool video : {false, true}) {
    ScriptedAds::Format& format = video ? ads.rewarded : ads.interstitial;
    const auto request = [&] {
      finished = rewards = format.shows = 0;
      video ? AskForVideo() : EndGame();
      // Longer than the ten seconds a load may take, so that a stalled request has ended too.
      Wait(12);
      EXPECT_FALSE(SceneFlags::loading);
    };
    for (const auto& failure : failures) {
      SCOPED_TRACE(failure.name + std::string(video ? ", video" : ""));
      // Starts without an ad left over from the case before, which would hide a load that fails.
      AdShowManager::InitializeReset();
      format.loading = failure.loading;
      format.showing = failure.showing;
      services.device.networkReachable = failure.online;
      request();
      EXPECT_EQ(std::tie(finished, rewards, format.shows), std::tuple(1, 0, 0));

      // No reset here: the request after a failure has to recover by itself.
      format.loading = Fills;
      format.showing = IsWatched;
      services.device.networkReachable = true;
      request();
      // A watched video pays and leaves finished at 0, while an interstitial counts in finished
      // when it closes.
      EXPECT_EQ(std::tie(finished, rewards, format.shows), video ? std::tuple(0, 1, 1) : std::tuple(1, 0, 1));
    }
  }
}

TEST_F(Ads, ALoadHasTenSecondsOfPlayAndALaterAnswerIsDropped) {
  ads.interstitial.loading = Stalls;
  EndGame();
  // The 60 s of the pause use up none of the ten: the request still waits after 9.5 s of play and
  // is gone after 10.5.
  Pause();
  Wait(60);
  Resume();
  Wait(9.5);
  EXPECT_TRUE(SceneFlags::loading);
  Wait(1);
  EXPECT_FALSE(SceneFlags::loading);
  ads.interstitial.FillLate();
  Wait(1);
  EXPECT_EQ(ads.interstitial.shows, 0);
  EXPECT_EQ(finished, 1);

  // An answer after 9 s is in time, so this request does show its ad.
  EndGame();
  Wait(9);
  ads.interstitial.FillLate();
  Wait(5);
  EXPECT_EQ(ads.interstitial.shows, 1);
  EXPECT_EQ(finished, 2);
}

TEST_F(Ads, TheLateFailureOfALoadGivenUpLeavesTheNextRequestWaitingForItsOwn) {
  ads.interstitial.loading = Stalls;
  EndGame();
  Wait(11);
  EndGame();
  // Two loads are unanswered by now. This fails the one given up, and the second request must stay
  // open until its own is filled.
  ads.interstitial.FailLate();
  Wait(1);
  EXPECT_TRUE(SceneFlags::loading);
  EXPECT_EQ(finished, 1);

  ads.interstitial.FillLate();
  Wait(1);
  EXPECT_EQ(ads.interstitial.shows, 1);
  EXPECT_EQ(finished, 2);
}

TEST_F(Ads, TwoRequestsAtOnceShowOneVideo) {
  ads.rewarded.showing = StaysOpen;
  AskForVideo();
  AskForVideo();
  Wait(1);
  ads.rewarded.GrantReward();
  ads.rewarded.Close();
  Frames();
  // One reward for two requests, so a double tap is not paid twice.
  EXPECT_EQ(std::tie(finished, rewards, ads.rewarded.shows), std::tuple(0, 1, 1));
}

TEST_F(Ads, AnInvokerMayGoWhileItsWaitIsOnAPoolThread) {
  Preload();
  AskForVideo();
  // Resets the manager while the video request is still waiting. After 12 s, past the limit for a
  // load, neither callback may have run.
  AdShowManager::InitializeReset();
  Preload();
  Wait(12);
  EXPECT_EQ(std::tie(finished, rewards, ads.rewarded.shows), std::tuple(0, 0, 0));
}

TEST_F(Ads, WithoutItsSettingsARequestEndsAtOnceAndTheNextResultAsksAgain) {
  ServerKeyGet::ServerCountInterstitialNotJP.Set(2);
  // Registering nullptr takes the settings away until RegisterAdSettings puts them back.
  engine::Resources::Register<AdReward>("Ad/AdReward", nullptr);
  EndGame();
  EndGame();
  AskForVideo();
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(SceneFlags::loading);

  RegisterAdSettings();
  // The failed request has not used up the count of 2: this one result is enough to bring the ad.
  EndGame();
  Wait(1);
  EXPECT_EQ(ads.interstitial.shows, 1);
}

TEST_F(Ads, APublisherWithoutAClientShowsNothing) {
  // Both rows win their draw with 100 percent, but no client serves their publishers. The banner
  // just stays away, and the video request ends as a failure.
  AdManager::SetCache(
      AdTable({{.spot = 0, .publisher = 1, .percent = 100}, {.spot = 3, .publisher = -2, .percent = 100}}));
  AdShowManager::ShowBanner();
  AskForVideo();
  Wait(1);
  EXPECT_FALSE(ads.IsBannerShown());
  EXPECT_EQ(std::tie(finished, rewards), std::tuple(1, 0));
}

TEST_F(Ads, TheBannerSpansTheSafeAreaAndComesBackAfterAFailureOrHiding) {
  services.device.safeAreaWidth = 1080;
  services.device.displayScale = 2.625f;
  const auto show = [&] {
    AdShowManager::ShowBanner();
    Wait(1);
    return ads.IsBannerShown();
  };
  ads.bannerLoading = Fails;
  EXPECT_FALSE(show());
  ads.bannerLoading = Fills;
  ASSERT_TRUE(show());
  // 1080 pixels at a scale of 2.625 are 411.4 units, cut to 411.
  EXPECT_EQ(ads.banner.lock()->size.width, 411);

  AdShowManager::HideBanner();
  EXPECT_FALSE(ads.IsBannerShown());
  // Even with a width of 0 the banner has to get a usable size.
  services.device.safeAreaWidth = 0;
  ASSERT_TRUE(show());
  EXPECT_EQ(ads.banner.lock()->size.width, 171);
}

TEST_F(Ads, StartUpWaitsFiveSecondsAtMostForTheNetwork) {
  const CapturedLog log;
  // The scripted network answers at once, so the routine is over before Launch returns.
  EXPECT_FALSE(engine::Launch(AdShowManager::InitializeSDK()).IsRunning());
  EXPECT_THAT(log.lines, ElementsAre("Adapter: Scripted is initialized."));
  ads.starts = false;
  const engine::RoutineHandle start = engine::Launch(AdShowManager::InitializeSDK());
  // The checks at 4.8 s and 5.2 s lie on either side of the limit.
  Wait(4.8);
  EXPECT_TRUE(start.IsRunning());
  Wait(0.4);
  EXPECT_FALSE(start.IsRunning());
}

}  // namespace
