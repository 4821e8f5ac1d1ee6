/*
 * Tests the draw of a publisher for an ad spot by counting many draws, and the choice between the
 * cached table and the one given to Initialize. A draw of -1 means no publisher.
 */
#include "ads/ad_manager.h"

#include <limits>
#include <map>

#include "ads/ad_table.h"
#include "support/scene_test.h"

namespace {

using ZolvFramework::Ad::AdManager;
using Shares = std::map<int, double>;

class Lottery : public SceneTest {
 protected:
  // In percent, by publisher.
  static void ExpectShares(int (*draw)(int), int spot, Shares expected) {
    constexpr int Draws = 20'000;
    Shares drawn;
    for (int i = 0; i < Draws; ++i) drawn[draw(spot)] += 100.0 / Draws;
    EXPECT_EQ(drawn.size(), expected.size()) << "spot " << spot;
    // One standard deviation is at most about 0.35 points with 20,000 draws, so 1.5 leaves room
    // for chance. The sizes are compared first because expected[publisher] inserts a missing
    // publisher as 0.
    for (const auto& [publisher, share] : drawn) EXPECT_NEAR(share, expected[publisher], 1.5) << "spot " << spot;
  }
};

TEST_F(Lottery, DrawsByTheSharesOfTheSpot) {
  // Two rows of this size overflow a sum kept in an int.
  constexpr int Huge = std::numeric_limits<int>::max();
  auto table = AdTable({{.spot = 0, .publisher = 0, .percent = 30},
                        {.spot = 1, .publisher = 4, .percent = 0},
                        {.spot = 0, .publisher = 1, .percent = 20},
                        {.spot = 2, .publisher = 0, .percent = 60},
                        {.spot = 2, .publisher = 1, .percent = 60},
                        {.spot = 3, .publisher = 2, .percent = Huge},
                        {.spot = 3, .publisher = 2, .percent = Huge}});
  table.AdInfoes->emplace(table.AdInfoes->begin());
  AdManager::Initialize(table);

  // A plain draw leaves the rest to -1, while a forced one scales the shares up: 30 and 20 become
  // 60 and 40. Where two rows of 60 exceed 100, the plain draw gives the second only the remaining
  // 40.
  const struct {
    int spot;
    Shares plain, forced;
  } cases[] = {{0, {{0, 30}, {1, 20}, {-1, 50}}, {{0, 60}, {1, 40}}},
               {1, {{-1, 100}}, {{-1, 100}}},
               {2, {{0, 60}, {1, 40}}, {{0, 50}, {1, 50}}},
               {3, {{2, 100}}, {{2, 100}}},
               {9, {{-1, 100}}, {{-1, 100}}}};
  for (const auto& each : cases) {
    ExpectShares(AdManager::GetAdPublisher, each.spot, each.plain);
    ExpectShares(AdManager::ForceGetAdPublisher, each.spot, each.forced);
  }
}

TEST_F(Lottery, TheCachedTableBeatsTheBuiltInOneUntilItIsDamaged) {
  const auto builtIn = AdTable({{.spot = 1, .publisher = 7, .percent = 100}});
  AdManager::SetCache(AdTable({{.app_ver = "1.0", .spot = 1, .percent = 100, .active = true, .platform = 1}}));
  // Caching nothing must leave the stored table as it was.
  AdManager::SetCache(std::nullopt);
  EXPECT_EQ(services.store.GetString(AdManager::CacheKey), "145,145,152,163,49,46,48,1,0,100,0,192,195,1");
  AdManager::Initialize(builtIn);
  EXPECT_EQ(AdManager::GetAdPublisher(1), 0);

  // The damaged text makes one Initialize fail and leaves no table to draw from; the next call
  // gets through to the built-in one.
  services.store.SetString(AdManager::CacheKey, "145,999");
  EXPECT_ANY_THROW(AdManager::Initialize(builtIn));
  EXPECT_EQ(AdManager::ForceGetAdPublisher(1), -1);
  AdManager::Initialize(builtIn);
  EXPECT_EQ(AdManager::GetAdPublisher(1), 7);
}

}  // namespace
