/*
 * Tests how long an app open ad keeps, when loading gives up and when a return to the app shows an
 * ad, with a scripted network and clock. Force makes a request whose end is counted in ended.
 */
#include "ads/ad_mob_app_open_ad.h"

#include "state/save_data.h"
#include "support/scene_test.h"

namespace {

using enum ScriptedAds::Loading;
constexpr double Minute = 60, Hour = 3600;

class AppOpen : public SceneTest {
 protected:
  void Create() {
    Spawn<AdMobAppOpenAd>();
    Frames(10);
  }
  void Force() {
    AdMobAppOpenAd::Instance()->Show([this] { ++ended; }, true);
  }
  void GoAway(double seconds) {
    Pause();
    clock.Advance(seconds);
    Resume();
    Frames(4);
  }

  ScriptedAds::Format& network = services.ads.appOpen;
  int ended = 0;
};

TEST_F(AppOpen, AnAdKeepsForFourHoursAndItsLateSuccessorWaitsForAnotherTime) {
  Create();
  clock.Advance(4 * Hour - Minute);
  EXPECT_TRUE(AdMobAppOpenAd::Instance()->IsAdAvailable());
  clock.Advance(Minute);
  network.loading = Stalls;
  // Time under the splash screen does not use up the request's wait: after 5 s there and 2.8 s
  // more it is still open, and it ends soon after.
  services.device.splashScreenFinished = false;
  Force();
  Wait(5);
  services.device.splashScreenFinished = true;
  Wait(2.8);
  EXPECT_EQ(ended, 0);
  Wait(0.5);
  network.FillLate();
  Wait(1);
  EXPECT_EQ(std::tie(ended, network.shows), std::tuple(1, 0));

  Force();
  Wait(1);
  EXPECT_EQ(std::tie(ended, network.shows), std::tuple(2, 1));
}

TEST_F(AppOpen, LoadingStopsForGoodAfterFiveFailures) {
  network.loading = Fails;
  Create();
  Force();
  Wait(4);
  EXPECT_EQ(network.Loads(), 5);
  EXPECT_EQ(ended, 1);
}

TEST_F(AppOpen, AReturnAfterTenMinutesDrawsForAnAd) {
  Create();
  GoAway(10 * Minute);
  EXPECT_EQ(network.shows, 0);
  EXPECT_EQ(network.Loads(), 2);

  // At 100 percent the draw cannot lose, so only the length of the absence decides.
  SaveData::AppOpenAdPercetage.Set(100);
  GoAway(10 * Minute - 1);
  EXPECT_EQ(network.shows, 0);
  GoAway(10 * Minute);
  EXPECT_EQ(network.shows, 1);
}

TEST_F(AppOpen, AReturnDoesNotTakeAwayTheEndOfAForcedRequest) {
  network.loading = Stalls;
  Create();
  Force();
  // The return comes while the forced request still waits for its stalled load, and must not
  // replace its callback.
  GoAway(Hour);
  Wait(4);
  EXPECT_EQ(ended, 1);
}

}  // namespace
