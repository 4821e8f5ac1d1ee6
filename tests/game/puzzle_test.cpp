/*
 * Solves and fails tsume puzzles through the Play scene and checks the result dialog, the report
 * sent and the saved clears and times. StartPuzzle lays out a stage and sets its number, which
 * Answer uses to look up the solution that Solve then plays. A retry or the next puzzle begins in
 * the same scene, so the tests wait for the dialog to go before they read on.
 */
#include "game/game_test.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/puzzle/stage_result_dialog.h"
#include "screens/stages/stage_data.h"
#include "state/save_data.h"
#include "state/server/server_key_get.h"

namespace {

using enum Difficulty;
using testing::IsEmpty;

class Puzzles : public Game {
 protected:
  static int Stones() { return BoardManager::Instance()->GetMoveCount(); }
  static std::vector<IntVector2> Answer() { return StageData::PuzzleOf(SceneFlags::StageNumber).value().answer; }

  void Solve() {
    const std::vector<IntVector2> answer = Answer();
    // Even plies are the solver's and odd ones the defender's: from an answer of three plies, 0
    // and 2 are placed.
    for (size_t ply = 0; ply < answer.size(); ply += 2) PlaceStones({answer[ply]});
    WaitFor("ResultStageImageWin");
  }
  void WaitForNextPuzzle() {
    WaitUntil([&] { return !IsShown("ResultStageDialog") && Stones() > 0; });
    WaitForScene("Play");
  }
  // In a puzzle's report move_count carries the difficulty, and result is 1 for a failure and 0
  // for a clear, the reverse of a normal game.
  std::string Report() const {
    const auto& report = http->Last("playDataStage/Send");
    return *report.Field("move_count") + " " + *report.Field("stage_number") + " " + *report.Field("result");
  }
};

class PuzzleOfEachDifficulty : public Puzzles, public testing::WithParamInterface<Difficulty> {};
INSTANTIATE_TEST_SUITE_P(DefenderThread, PuzzleOfEachDifficulty, testing::Values(Easy, Normal, Hard));

TEST_P(PuzzleOfEachDifficulty, IsFailedByAQuietMoveAndClearedByItsAnswer) {
  const int difficulty = static_cast<int>(GetParam());
  StartPuzzle(GetParam(), 1);
  EXPECT_EQ(Label("OpponentText"), "Tsume Tessik " + std::to_string(2 * difficulty + 1) + " te");
  EXPECT_FALSE(IsShown("StageAnswerText") || IsShown("UndoButton") || IsShown("HintButton"));
  PlaceStones({{0, 0}});
  EXPECT_TRUE(IsShown("ResultStageImageLose"));
  EXPECT_FALSE(IsShown("NextButton") || IsShown("PuzzleStart"));
  EXPECT_EQ(Report(), std::to_string(difficulty) + " 1 1");
  EXPECT_EQ(SaveData::StageClear(), 0);

  Tap("RetryButton");
  WaitForNextPuzzle();
  Solve();
  EXPECT_EQ(Report(), std::to_string(difficulty) + " 1 0");
  EXPECT_EQ(SaveData::StageClear(), 1);
  Tap("NextButton");
  WaitForNextPuzzle();
  EXPECT_EQ(Label("LevelText"), "Stage 2");
}

TEST_F(Puzzles, ConfirmWaitsForATapAndADecidedPuzzleTakesNoMoreStones) {
  StartPuzzle(Normal, 1);
  const int laidOut = Stones();
  // No point has been chosen yet, so the button places nothing.
  Tap("MoveButton");
  EXPECT_EQ(Stones(), laidOut);
  PlaceStones({{0, 0}});
  BoardManager::Instance()->Move({1, 1});
  Wait(2);
  EXPECT_EQ(Stones(), laidOut + 1);
}

TEST_F(Puzzles, OnlyAFasterClearReplacesTheBestTimeAndTheLastHasNoNext) {
  Launch();
  // The puzzles below take longer than this limit, so it must not apply to them.
  SaveData::WaitTime.Set(3);
  // 95 seconds set the best time, 80 beat it, and 90 leave it at 01:20.
  for (const auto& [seconds, best] : {std::pair{95, "01:35"}, {80, "01:20"}, {90, "01:20"}}) {
    StartPuzzle(Easy, 600);
    Wait(seconds);
    Solve();
    EXPECT_EQ(Label("StageBestText"), best);
  }
  EXPECT_EQ(Label("StageTimeText"), "01:30");
  Wait(1);
  EXPECT_FALSE(CanTap("NextButton"));
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Below an hour the hours are left out, and
  // 0.4 shows as a full second.
  EXPECT_EQ(StageResultDialog::GetTimeString(3725, true), "01:02:05");
  EXPECT_EQ(StageResultDialog::GetTimeString(0.4f, true), "00:01");
}

TEST_F(Puzzles, LeavingRecordsNothing) {
  StartPuzzle(Easy, 1);
  Tap("ResignButton");
  WaitForScene("StageSelect");
  EXPECT_EQ(SaveData::LevelLostLoad(8) + SaveData::TotleBattle(), 0);
}

TEST_F(Puzzles, TheFifthResultBringsAnInterstitial) {
  for (int result = 1; result <= 5; ++result) {
    StartPuzzle(Easy, 1);
    Solve();
    Wait(1);
    EXPECT_EQ(IsShown("InterstitialCard"), result == 5);
  }
  Tap("InterstitialCard/ContinueButton");
  Tap("NextButton");
}

TEST_F(Puzzles, EveryTextFitsInEveryLanguage) {
  Launch();
  // Two results per language would soon reach the limit of five that brings an ad.
  ServerKeyGet::ServerCountInterstitialNotJP.Set(100);
  InEveryLanguage([&] {
    StartPuzzle(Hard, 600);
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
    PlaceStones({{0, 0}});
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
    StartPuzzle(Easy, 600);
    Solve();
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
  });
}

}  // namespace
