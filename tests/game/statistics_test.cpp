/*
 * Fills the store with results, opens the statistics screen and compares its three pages with
 * figures worked out by hand. The pages are Results, Abilities and TenDays, in that order, and the
 * charts on them grow after a turn, which is why TurnTo waits before anything is measured. The day
 * records hang on the test clock, where day 0 is today. One test gets its figures from games that
 * are really played, and then clears them through the reset.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/game_test.h"
#include "screens/records/record_scroll_manager.h"
#include "state/save_data.h"
#include "support/scripted_http.h"
#include "ui/charts/radar_polygon.h"
#include "ui/theme.h"

namespace {

using engine::DateTime;
using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

class Statistics : public Game {
 protected:
  void OpenStatistics() {
    Tap("RecordButton");
    WaitForScene("Record");
  }

  // And waits for its chart to grow.
  void TurnTo(const std::string& page) {
    Tap(page + "Tab");
    Frames(70);
  }

  // The index is the level counted from 0, so Row(3) is level 4. Row 9, after the nine levels,
  // holds the totals.
  std::vector<std::string> Row(int index) const {
    const std::string row = "Row" + std::to_string(index);
    return {Label(row + "/LevelText"), Label(row + "/WonText"), Label(row + "/LostText"), Label(row + "/RateText")};
  }
  std::vector<std::string> Totals() const {
    return {Label("BattleCountText"), Label("VictoriesText"), Label("PercentageText")};
  }
  std::vector<std::string> DayHeader() const {
    return {Label("HeaderDayText"), Label("HeaderPlayText"), Label("HeaderWinText")};
  }
  std::vector<float> Radar() const { return Get("Polygon").Get<RadarPolygon>()->values; }

  static void StoreDay(int daysAgo, int play, int win) {
    const DateTime day = DateTime::Today().AddDays(-daysAgo);
    SaveData::RecordDayPlayRecord(SaveData::DayKey(day), RecordDayPlay{play, win, 0, day}.ToJson());
  }
  static void StoreAbilities(RecordStatus record) {
    // The counter is raised first and then serves as the key, so the ids start at 1 and the newest
    // record has the highest.
    SaveData::RecordStatusId.Add(1);
    SaveData::RecordStatusRecord(SaveData::RecordStatusId(), record.ToJson());
  }
};

TEST_F(Statistics, TheTableShowsEachLevelAndTheTotals) {
  Launch([] {
    SaveData::LevelWonRecord(3, 2);
    SaveData::LevelLostRecord(3, 1);
    SaveData::LevelLostRecord(8, 5);
  });
  OpenStatistics();
  // A level without games shows a dash, while one with losses only shows 0.0.
  EXPECT_THAT(Row(0), ElementsAre("CPU Lv.1", "0", "0", "–"));
  EXPECT_THAT(Row(3), ElementsAre("CPU Lv.4", "2", "1", "66.7％"));
  EXPECT_THAT(Row(8), ElementsAre("CPU Lv.9", "0", "5", "0.0％"));
  EXPECT_THAT(Row(9), ElementsAre(testing::_, "2", "6", "25.0％"));
  EXPECT_THAT(Totals(), ElementsAre("8 回", "2 回", "25.0 ％"));
  EXPECT_FALSE(IsShown("ResultsPage/EmptyNote"));
}

TEST_F(Statistics, TheRadarSumsTheLatestElevenGamesAndExplainsItsAxes) {
  Launch([] {
    // The oldest of twelve records, which must be left out. Counting it would raise the defense
    // below from 0.33 to 0.43.
    StoreAbilities({.defense = 10, .accuracy = 10});
    for (int i = 0; i < 11; ++i) StoreAbilities({.attack = 10, .defense = 3, .speed = 5, .allRound = 2});
  });
  OpenStatistics();
  TurnTo("Abilities");
  // The sums are divided by 100 and kept between 0.1 and 1. Eleven times 10 makes 110, shown as 1,
  // and the accuracy of 0 is lifted to 0.1.
  EXPECT_THAT(Radar(), ElementsAre(FloatEq(1), FloatEq(0.33f), FloatEq(0.1f), FloatEq(0.55f), FloatEq(0.22f)));

  const auto colorOf = [&](const char* button) { return Get(button).GetInChildren<engine::Text>()->color; };
  const std::string attack = Label("DescriptionText");
  EXPECT_EQ(Label("Explanation"), Label("AttackButton"));
  Tap("SpeedButton");
  EXPECT_NE(Label("DescriptionText"), attack);
  EXPECT_EQ(colorOf("SpeedButton"), ui::theme::Accent);
  EXPECT_EQ(colorOf("AttackButton"), ui::theme::Ink);
}

TEST_F(Statistics, TheTenDayGraphScalesToTheBusiestDayAndDescribesThePressedOne) {
  Launch([] {
    StoreDay(0, 3, 2);
    StoreDay(9, 7, 0);
    // One day too old for the graph. If it were counted, the scale would reach 50 instead of 7.
    StoreDay(10, 50, 50);
  });
  OpenStatistics();
  // A second showing must not leave the first one's pieces behind.
  for (const char* page : {"TenDays", "Results", "TenDays"}) TurnTo(page);
  // Two wins in three games are 66.67 percent, and the header cuts off the fraction.
  EXPECT_THAT(DayHeader(), ElementsAre("2026/3/14", "3", "66%"));
  EXPECT_EQ(Label("MaxText") + " " + Label("HalfText"), "7 3.5");
  EXPECT_FLOAT_EQ(Get("Day0/Bar").Get<engine::Image>()->FillAmount(), 3 / 7.f);
  // Ten points, the nine lines between them and one further piece. Leftovers from the first
  // showing would make it more.
  EXPECT_EQ(Get("Lines").Children().size(), 1 + 10 + 9);
  // Two wins in three games put today's point at two thirds of the full height, which works out at
  // 190.
  EXPECT_NEAR(MiddleOf(Get("Lines/Point")).y - MiddleOf(Get("Day0/Baseline")).y, 126.67, 0.01);

  Tap("Day9");
  EXPECT_THAT(DayHeader(), ElementsAre("2026/3/5", "7", "0%"));
  EXPECT_TRUE(IsShown("Day9/Selection"));
  EXPECT_FALSE(IsShown("Day0/Selection"));
}

TEST_F(Statistics, ADragOfATenthOfAPageTurnsOnePage) {
  const struct {
    float distance;
    // The drags build on one another, each starting from the page the last one left. 30 is too
    // short to turn and 60 is enough, 400 still turns a single page, and a drag beyond the last
    // page stays there.
    std::string page;
  } drags[]{{-30, "Results"},  {-60, "Abilities"}, {-400, "TenDays"},
            {-400, "TenDays"}, {30, "TenDays"},    {400, "Abilities"}};
  Launch();
  OpenStatistics();
  for (const auto& [distance, page] : drags) {
    Drag({-distance / 2, 0}, {distance / 2, 0});
    Frames(60);
    EXPECT_NEAR(MiddleOf(Get(page + "Page")).x, 0, 0.01) << distance;
    for (const std::string each : {"Results", "Abilities", "TenDays"}) {
      EXPECT_EQ(IsShown(each + "Marker"), each == page);
      EXPECT_EQ(IsShown(each + "Page/Body"), each == page);
    }
  }
}

TEST_F(Statistics, LeavingReportsThePagesSeenInThisVisit) {
  Launch();
  const auto leave = [&] {
    Tap("BackButton");
    WaitForScene("Title");
    const ScriptedHttp::Exchange& report = http->Last("insertCommonHistory");
    // The three numbers stand for Results, Abilities and TenDays, with 1 for a page that was seen.
    // The second visit sends 0 for Abilities, so the marks do not carry over from the first.
    return std::vector{report.Field("type"), report.Field("int01"), report.Field("int02"), report.Field("int03")};
  };
  OpenStatistics();
  TurnTo("Abilities");
  EXPECT_THAT(leave(), ElementsAre("6", "1", "1", "0"));
  OpenStatistics();
  EXPECT_THAT(leave(), ElementsAre("6", "1", "0", "0"));
}

TEST_F(Statistics, ThreadedGamesAreCountedUntilTheReset) {
  StartGame();
  PlayUntilWon();
  StartGame({.level = 2});
  PlayUntilLost();
  Open("Record");
  EXPECT_THAT(Row(0), ElementsAre("CPU Lv.1", "1", "0", "100.0％"));
  EXPECT_THAT(Row(2), ElementsAre("CPU Lv.3", "0", "1", "0.0％"));
  TurnTo("Abilities");
  EXPECT_FALSE(IsShown("AbilitiesPage/EmptyNote"));
  TurnTo("TenDays");
  EXPECT_THAT(DayHeader(), ElementsAre("2026/3/14", "2", "50%"));

  Tap("ResetButton");
  Tap("ResetDialog/CancelButton");
  // Cancelling must leave the stored win in place.
  EXPECT_EQ(SaveData::LevelWonLoad(0), 1);
  Tap("ResetButton");
  Tap("ResetDialog/ConfirmButton");
  // The note appears once the figures are gone, and only then is the scene waited for and read
  // again.
  WaitUntil([&] { return IsShown("ResultsPage/EmptyNote"); });
  WaitForScene("Record");
  EXPECT_EQ(http->Last("updateTblKifu").Field("int03"), "1");
  EXPECT_THAT(Totals(), ElementsAre("0 回", "0 回", "–"));
  TurnTo("Abilities");
  // With no games left, each axis falls back to the smallest length the chart draws.
  EXPECT_THAT(Radar(), Each(FloatEq(0.1f)));
  EXPECT_TRUE(IsShown("AbilitiesPage/EmptyNote"));
  TurnTo("TenDays");
  EXPECT_THAT(DayHeader(), ElementsAre("2026/3/14", "0", "0%"));
  EXPECT_TRUE(IsShown("TenDaysPage/EmptyNote"));
}

TEST_F(Statistics, EveryTextFitsInEveryLanguage) {
  Launch();
  InEveryLanguage([&] {
    Open("Record");
    TurnTo("Abilities");
    for (const char* ability : {"Attack", "Defense", "Accuracy", "Speed", "AllRound"}) {
      Tap(std::string(ability) + "Button");
      EXPECT_THAT(OverflowingTexts(), IsEmpty());
    }
    TurnTo("TenDays");
    // The dialog stays open after the check. Opening Record at the top of the next round starts
    // with a new screen.
    Tap("ResetButton");
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
  });
}

}  // namespace
