/*
 * Drives the older ad components on a test scene, frame by frame, and judges them by their static
 * state and by what the scene's ad and attribution services recorded.
 */
#include "ads/older/ad_mob_manager.h"
#include "ads/older/admob_video_mediation_manager.h"
#include "state/server/server_key_get.h"
#include "support/scene_test.h"

namespace {

using OlderAds = SceneTest;

TEST_F(OlderAds, TheWeightedDrawFollowsItsWeights) {
  const std::vector<float> weights{30, 0, 20, 50};
  std::vector<float> drawn(weights.size());
  // Each of the 10,000 draws adds 0.01, so the sums read as percentages; at 50 percent the
  // standard deviation is about 0.5, which leaves the tolerance of 2 ample room for chance.
  for (int i = 0; i < 10'000; ++i) drawn.at(AdMobManager::OneChoose(weights)) += 0.01f;
  EXPECT_THAT(drawn, testing::Pointwise(testing::FloatNear(2), weights));
}

TEST_F(OlderAds, ResultsCountOnlyOnceAManagerHasStartedAndThenDrawANetwork) {
  AdMobManager::ResultInterstitialCount = 0;
  ServerKeyGet::ServerCountInterstitialNotJP.Set(2);
  // With the whole percentage on one network the draw has a single possible outcome, so the last
  // two expectations do not depend on luck.
  ServerKeyGet::ServerPercentAdMobStageInterstitialJP.Set(100);
  AdMobManager::ResultInterstitialShow(false);
  EXPECT_EQ(AdMobManager::ResultInterstitialCount, 0);

  Spawn<AdMobManager>();
  Frames();
  for (const bool stage : {false, false, true}) AdMobManager::ResultInterstitialShow(stage);
  EXPECT_FALSE(AdMobManager::InterstitialCall);
  AdMobManager::ResultInterstitialShow(true);
  EXPECT_TRUE(AdMobManager::InterstitialCall && AdMobManager::AdMobInterstitialShow);
  EXPECT_FALSE(AdMobManager::NendInterstitialShow);
}

TEST_F(OlderAds, ABannerAskedForTwiceReportsItsRevenueOnce) {
  auto& manager = Spawn<AdMobManager>();
  manager.RequestBanner();
  manager.RequestBanner();
  Frames();
  services.ads.banner.lock()->onPaid({250'000, "EUR"});
  EXPECT_EQ(services.attribution.adRevenue.size(), 1);
  manager.DestroyAd();
  EXPECT_FALSE(services.ads.IsBannerShown());
}

TEST_F(OlderAds, TheVideoComponentRewardsAndReloadsUntilItsSceneEnds) {
  int rewards = 0;
  auto& videos = Spawn<AdmobVideoMediationManager>();
  videos.SetAction([&] { ++rewards; });
  for (int i = 0; i < 3; ++i) {
    Frames(4);
    videos.Show();
  }
  // The scene goes before another frame runs, so the third showing never pays out: three shows but
  // two rewards.
  ReloadScene();
  Frames(4);
  EXPECT_EQ(services.ads.rewarded.shows, 3);
  EXPECT_EQ(rewards, 2);
}

}  // namespace
