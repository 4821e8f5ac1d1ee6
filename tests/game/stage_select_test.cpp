/*
 * Checks the puzzle list: which page it opens on, which tiles are open, covered or starred, and
 * how a touch is told apart from a scroll. Progress is written straight to the store as the number
 * of cleared puzzles, and the list reads it when the scene opens, so it must be set before that.
 * The tiles come in pages of 100, and the puzzle after the last cleared one is the newest that can
 * be played.
 */
#include "game/game_test.h"
#include "screens/stages/stage_select_manager.h"

namespace {

using testing::IsEmpty;

class PuzzleList : public Game {
 protected:
  void OpenWithCleared(int cleared) {
    Launch([&] { SaveData::SetStageClear(cleared); });
    Tap("StageSelectButton");
    WaitForScene("StageSelect");
  }
};

TEST_F(PuzzleList, OnlyTheFirstPuzzleIsOpenAtFirst) {
  OpenWithCleared(0);
  EXPECT_EQ(Label("StageRangeText"), "Stage 1～");
  EXPECT_FALSE(IsShown("LeftButton"));
  EXPECT_FALSE(IsShown("Stage1/Cover") || IsShown("Stage1/Star"));
  EXPECT_EQ(Label("Stage1/BestTime"), "");

  // Touches the place on the screen, as the covered tile is not expected to respond to it.
  TapAt(MiddleOf(Get("Stage2")));
  Wait(1);
  EXPECT_FALSE(SceneFlags::StageMode);
  Tap("BackButton");
  WaitForScene("Title");
}

TEST_F(PuzzleList, OpensWithTheNextPuzzleInView) {
  const struct {
    int cleared;
    const char *tile, *range;
  } cases[]{{57, "Stage58", "Stage 1～"},
            {99, "Stage100", "Stage 1～"},
            {100, "Stage101", "Stage 101～"},
            {600, "Stage501", "Stage 501～"}};
  Launch();
  for (const auto& each : cases) {
    SaveData::SetStageClear(each.cleared);
    Open("StageSelect");
    EXPECT_EQ(Label("StageRangeText"), each.range);
    EXPECT_TRUE(CanTap(each.tile));
    EXPECT_FALSE(IsShown(std::string(each.tile) + "/Cover"));
  }
  EXPECT_FALSE(IsShown("RightButton"));
}

TEST_F(PuzzleList, ShowsStarsAndTimesPageByPageAndDifficultyByDifficulty) {
  OpenWithCleared(150);
  SaveData::BestScoreRecord(1, 59);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The hours appear only when there are some,
  // as the 59 seconds of the first puzzle show. Puzzle 3 is cleared but has no time stored, and is
  // listed with 00:01.
  SaveData::BestScoreRecord(2, 3725);
  Tap("LeftButton");
  EXPECT_TRUE(IsShown("Stage1/Star"));
  EXPECT_EQ(Label("Stage1/BestTime"), "00:59");
  EXPECT_EQ(Label("Stage2/BestTime"), "01:02:05");
  EXPECT_EQ(Label("Stage3/BestTime"), "00:01");
  InEveryLanguage([&] {
    Frames();
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
  });

  Tap("RightButton");
  EXPECT_TRUE(IsShown("Stage152/Cover"));
  Tap("HardTab");
  // The 150 cleared puzzles belong to the easy ones. The hard ones have their own progress and
  // begin with only the first open, and the list is back on its first page.
  EXPECT_TRUE(CanTap("Stage1"));
  EXPECT_FALSE(IsShown("Stage1/Star"));
  EXPECT_TRUE(IsShown("Stage2/Cover"));
  EXPECT_EQ(Label("Tabs/ChosenTab"), "5수 승리");

  engine::Find<StageSelectManager>()->DifficultChange(static_cast<int>(Difficulty::Master));
  EXPECT_FALSE(IsShown("Stage1") || IsShown("LeftButton") || IsShown("RightButton"));
}

TEST_F(PuzzleList, ADragScrollsAndStartsNothing) {
  OpenWithCleared(100);
  Tap("LeftButton");
  const engine::Vec2 tile = MiddleOf(Get("Stage18"));
  // A slip of 31 is a drag, while the 29 in ATileStartsItsPuzzleAndMilestonesAreReported still
  // counts as a tap. Changing the limit between them means changing both tests.
  Drag(tile, tile + engine::Vec2{31, 0});
  Drag(tile, tile + engine::Vec2{0, 300}, 3);
  Wait(2);
  EXPECT_FALSE(SceneFlags::StageMode);
  EXPECT_FALSE(IsShown("Stage1"));

  Wheel({0, 0}, -50);
  WaitFor("Stage100");
}

TEST_F(PuzzleList, ATileStartsItsPuzzleAndMilestonesAreReported) {
  const auto analytics = std::make_shared<RecordingAnalytics>();
  Launch([&] { platform::GetServices().analytics = analytics; });
  const auto start = [&](const std::string& tab, int stage) {
    Open("StageSelect");
    // The tab is tapped only if it is on show under its own name.
    if (IsShown(tab)) Tap(tab);
    // A finger that slips a little is still tapping.
    const engine::Vec2 tile = MiddleOf(Get("Stage" + std::to_string(stage)));
    Drag(tile, tile + engine::Vec2{29, 0});
    WaitForScene("Play");
    Frames();
    EXPECT_EQ(SceneFlags::StageNumber, stage);
  };
  SaveData::SetStageClear(20);
  start("EasyTab", 20);
  start("EasyTab", 21);
  start("HardTab", 1);
  StartGame();

  // Other events are recorded too and are dropped here. Of the three puzzles started, easy 20 and
  // hard 1 are reported while easy 21 is not, and the ordinary game at the end adds nothing.
  std::erase_if(analytics->events, [](const std::string& event) { return !event.starts_with("start_tsumego"); });
  EXPECT_THAT(analytics->events, testing::ElementsAre("start_tsumego1_stage20", "start_tsumego5_stage1"));
}

}  // namespace
