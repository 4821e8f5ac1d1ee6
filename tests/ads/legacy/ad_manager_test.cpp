/*
 * Tests how the table of network shares is fetched, saved as one comma-separated text, restored
 * when the server fails, and drawn from. Save plants a saved table before StartManager runs with
 * the server's answer, and Saved reads back what is stored afterwards. Draw returns the number of
 * the drawn network, or 0 for none.
 */
#include "ads/legacy/legacy_ads_test.h"
#include "engine/runtime/random.h"

namespace {

using testing::ElementsAre;
using Zolv::AdSetting;

class LegacyAdManager : public LegacyAdsTest {
 protected:
  // One row is twelve fields: id, active, five shares and five strings.
  static constexpr const char* Good = "3,1,50,50,0,0,0,a,b,c,d,e";

  std::string Saved() const { return services.store.GetString("Zolv.AdManager.OldAdTableKey"); }
  void Save(const std::string& text) { services.store.SetString("Zolv.AdManager.OldAdTableKey", text); }

  static int Draw(AdSetting slot) {
    // Tells a Judge that never called back from one that drew nothing and gave 0.
    int drawn = -1;
    AdManager::Judge(slot, [&](int network, const AdManager::Row*) { drawn = network; });
    return drawn;
  }
};

TEST_F(LegacyAdManager, UsesAndSavesTheServersTableAndAsksOnce) {
  StartManager(R"({"id":3,"active":1,"state07":100,"string02":"b"}, null, {"id":4,"state01":-1,"state05":5})");

  EXPECT_TRUE(AdManager::IsConnect);
  EXPECT_EQ(Draw(AdSetting::ReslutInterstitial), 7);
  // A saved row has room for five shares, so the 100 of state07 is missing here. The null row is
  // left out.
  EXPECT_EQ(Saved(), "3,1,0,0,0,0,0,,b,,,,4,0,-1,0,0,0,5,,,,,");
  EXPECT_FALSE(services.store.HasUnflushedChanges());
  EXPECT_EQ(AdManager::GetAdStatus(2)->id, 4);
  // In memory the null row keeps its place: index 1 gives nothing, and id 4 stays at index 2.
  for (const int index : {-1, 1, 3}) EXPECT_EQ(AdManager::GetAdStatus(index), nullptr);

  const Zolv::AdTable* again = nullptr;
  AdManager::LoadAdTable([&](const Zolv::AdTable* table) { again = table; });
  EXPECT_NE(again, nullptr);
  // The second LoadAdTable was answered from memory, without another request.
  ASSERT_EQ(services.http.Sent().size(), 1u);
  EXPECT_EQ(services.http.Last().form, (platform::Form{{"a", "a"}}));
}

TEST_F(LegacyAdManager, AnyFailedLoadFallsBackOnTheSavedTableAndKeepsIt) {
  Save(Good);
  for (const auto& answer : {ScriptedHttp::Unreachable(), ScriptedHttp::Ok("busy"), ScriptedHttp::Ok("{broken}"),
                             Table(R"({"id":"three"})")}) {
    SCOPED_TRACE(answer.body);
    // Cleared for each answer, so that the table found below can only come from the saved text.
    AdManager::AdTable = AdManager::oldAdTable = std::nullopt;
    AdManager::IsConnect = true;
    StartManager(answer).Owner().DestroyNow();

    EXPECT_FALSE(AdManager::IsConnect);
    EXPECT_EQ(Saved(), Good);
    ASSERT_TRUE(AdManager::IsLoaded());
    EXPECT_THAT(AdManager::AdTable->adList, ElementsAre(AdManager::Row{3, 1, {50, 50}, {"a", "b", "c", "d", "e"}}));
  }
}

TEST_F(LegacyAdManager, WithNoTableAtAllTheStartIsAnnouncedOnceAndNothingIsDrawn) {
  std::vector<const Zolv::AdTable*> heard;
  AdManager::StartExecute.Add(*Zolv::JsonManager::Instance(), [&](auto* table) { heard.push_back(table); });
  StartManager(ScriptedHttp::ErrorStatus(500));
  EXPECT_THAT(heard, ElementsAre(nullptr));
  EXPECT_EQ(Draw(AdSetting::ExitDialog), 0);
}

TEST_F(LegacyAdManager, ATableWithACommaIsUsedButNotSaved) {
  Save(Good);
  // The saved format separates fields by commas, so this label would shift the fields after it.
  // The older saved table stays instead.
  StartManager(R"({"id":4,"active":1,"state02":100,"string02":"Yes, please"})");
  EXPECT_EQ(Draw(AdSetting::ExitDialog), 2);
  EXPECT_EQ(Saved(), Good);
}

TEST_F(LegacyAdManager, ReadsWhatItCanOfADamagedSavedTable) {
  // "x" reads as 0, and so does the number too large for an int. The trailing "4,1" is short of
  // twelve fields and is dropped.
  Save("3,x,50,99999999999,0,0,0,,,,,,4,1");
  EXPECT_THAT(AdManager::OldAdTable()->adList, ElementsAre(AdManager::Row{3, 0, {50}}));
}

TEST_F(LegacyAdManager, DrawsByTheSharesOfTheCountrysRow) {
  StartManager(R"({"id":1,"active":1,"state01":30,"state02":-20,"state10":50}, {"id":2,"active":0,"state01":100},
                  {"id":4,"active":1,"state01":100}, {"id":1004,"active":1,"state02":250})");
  engine::Random::Seed(1);
  std::map<int, int> wins;
  for (int draw = 0; draw < 10'000; ++draw) ++wins[Draw(AdSetting::BannerMediation)];
  EXPECT_EQ(wins.size(), 3u);
  // The share of -20 counts as 0, so 30 and 50 leave 20 percent without a network.
  EXPECT_NEAR(wins[0], 2000, 200);
  EXPECT_NEAR(wins[1], 3000, 200);
  EXPECT_NEAR(wins[10], 5000, 200);

  // Row 2 is inactive, so its share of 100 does not count.
  EXPECT_EQ(Draw(AdSetting::InitializeInterstitial), 0);
  // Outside Japan row 1004, which is 1000 + 4, goes before row 4. Slot 1 has no such row and used
  // its plain one above.
  EXPECT_EQ(Draw(AdSetting::ExitDialog), 2);
  services.SetCountry("JP");
  EXPECT_EQ(Draw(AdSetting::ExitDialog), 1);
}

}  // namespace
