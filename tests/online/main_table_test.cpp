/*
 * Checks how the server's main table is copied into the settings. The fixture fills a table with
 * values that name their own row and column, so a value taken from the wrong place shows at once.
 * The copy runs in a fixed order and can stop partway, which decides what settings a gap leaves
 * untouched. The last test covers the whole path, from the request to the actions that follow the
 * copy.
 */
#include "online/service/main_table.h"

#include "framework/web/legacy/json_manager.h"
#include "state/daily/login_timer.h"
#include "state/server/prompt_settings.h"
#include "state/server/server_key_get.h"
#include "support/scene_test.h"

namespace {

using Zolv::WebService::Main;
using Keys = ServerKeyGet;

class MainTableCopy : public SceneTest {
 protected:
  // Every value names its place: row 12 holds 1203 as its third number, and "1203" as its third text.
  MainTableCopy() {
    for (int position = 0; position <= 20; ++position) {
      // The first call appends an empty optional and the second fills it. Numbers count from 1, so
      // place 0 of a row stays unused.
      Main::Data& row = table.data.emplace_back().emplace();
      for (int number = 1; number <= 10; ++number) {
        row.ints[number] = position * 100 + number;
        row.strings[number] = std::to_string(position * 100 + number);
      }
    }
  }

  Main table;
};

TEST_F(MainTableCopy, EveryValueReachesItsSetting) {
  MainTable::SetMaseter(&table);
  const std::pair<const char*, int> ints[] = {{"ActiveInterstitialSaveJP", 1},
                                              {"CountInterstitialSaveJP", 2},
                                              {"PercentAdMobStageInterstitialSaveJP", 5},
                                              {"PercentAdMobBannerSaveJP", 103},
                                              {"PercentNendBannerSaveJP", 104},
                                              {"CountInterstitialSaveNotJP", 202},
                                              {"PercentNendInterstitialSaveNotJP", 204},
                                              {"ActiveBannerSaveNotJP", 301},
                                              {"PercentAdMobBannerSaveNotJP", 303},
                                              {"ReviewFirstCountSaveJP", 402},
                                              {"ReviewSecoundCountSaveNotJP", 503},
                                              {"VideoCoolTimeBoostSave", 1202},
                                              {"VideoCountLimitLifeSave", 1203},
                                              {"Chartboost1Save", 1304},
                                              {"AppVerSave", 1902},
                                              {"UrlButtonUse2Save", 2001}};
  // Reading the store by key also pins the key names, which settings saved by an earlier run
  // depend on: 103 must be found under ServerPercentAdMobBannerSaveJP.
  for (const auto& [key, value] : ints) EXPECT_EQ(services.store.GetInt(std::string("Server") + key), value) << key;
  const std::pair<const char*, const char*> texts[] = {
      {"ReviewThirdDownerTextSaveJP", "609"}, {"ReviewFirstTextSaveNotJP", "701"},
      {"ReviewSecondUpperURLSaveJP", "803"},  {"ReviewThirdDownerURLSaveNotJP", "906"},
      {"ButtonTitleString2Save", "2001"},     {"ButtonUrlString2Save", "2002"},
      {"ButtonTitleStringEN2Save", "2003"}};
  for (const auto& [key, text] : texts) EXPECT_EQ(services.store.GetString(std::string("Server") + key), text) << key;

  using Rate = SecondRateDialogSettings;
  EXPECT_EQ(std::tie(Keys::RateDialogTitleJP, Keys::RateDialogRateButtonUS, Keys::ServerTitleOpenUrl),
            std::tuple("1102", "1107", "1401"));
  // Number and text of the same place are separate values: 1802 is the count, and "1802" the
  // message.
  EXPECT_EQ(std::tie(Rate::ServerSecondRateCountMax, Rate::secondRateMeesageString, Rate::secondRateButtonNoString),
            std::tuple(1802, "1802", "1804"));
  EXPECT_EQ(std::tie(Keys::ServerAppShow, Keys::ServerAppVerLower, Keys::ServerAppForce, Keys::ServerAppMessage),
            std::tuple(1901, 1903, 1904, "1902"));
}

TEST_F(MainTableCopy, OnlyANewDailyLimitGivesHintsBack) {
  MainTable::SetMaseter(&table);
  EXPECT_EQ(LoginTimer::LifeWatchLimit(), 1203);
  // Stands for a player who has used up all but one. The second copy brings the same limit of 1203
  // and must not refill it.
  LoginTimer::LifeWatchLimit.Set(1);
  MainTable::SetMaseter(&table);
  EXPECT_EQ(LoginTimer::LifeWatchLimit(), 1);
}

TEST_F(MainTableCopy, ItStopsAtTheFirstGapThatHasNoFallback) {
  // Three gaps, met in the order of the rows. The one in row 2 falls back to 0 in place of the
  // stored 40, and the one in row 11 does not stop the copy. The one in row 13 does: 1301 just
  // before it is written, AppLovin keeps its -1, and row 19 with the app's version is not reached.
  table.data[2]->ints[4] = table.data[11]->ints[1] = table.data[13]->ints[2] = std::nullopt;
  Keys::ServerPercentNendInterstitialNotJP.Set(40);
  Keys::ServerAppLovin1.Set(-1);
  MainTable::SetMaseter(&table);
  EXPECT_EQ(Keys::ServerPercentNendInterstitialNotJP(), 0);
  EXPECT_EQ(Keys::ServerVideoAds1(), 1301);
  EXPECT_EQ(Keys::ServerAppLovin1(), -1);
  EXPECT_FALSE(Keys::ServerAppVer.Exists());

  MainTable::SetMaseter(nullptr);
  EXPECT_EQ(Keys::ServerPercentAdMobInterstitialJP(), 40) << "the built-in table stands in";
  // This value is left from the first copy, which passed row 12 before it stopped; the built-in
  // table does not change it.
  EXPECT_EQ(Keys::ServerVideoCoolTimeBoost(), 1202);
}

TEST_F(MainTableCopy, GetKeyRunsItsActionsAlongTheWay) {
  Spawn<Zolv::JsonManager>();
  std::string story;
  // Reading a setting inside the action proves that the values are in place by the time it runs.
  Spawn<ServerKeyGet>().loadAction = [&] { story += "loaded " + std::to_string(Keys::ServerActiveBannerNotJP()); };
  Keys::newAppVerAction = [&] { story += ", newer"; };
  Frames(2);
  services.http.Answer("loadMain", Zolv::JsonMapper::ToJson(table));
  MainTable::GetKey();
  Frames(2);
  // The action is a static that refers to the local story, so it must be gone before the test
  // returns.
  Keys::newAppVerAction = nullptr;
  EXPECT_EQ(story, "loaded 301, newer");
  EXPECT_EQ(Keys::ServerAppVer(), 1902);
}

}  // namespace
