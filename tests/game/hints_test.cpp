/*
 * Asks for hints in two-person games and checks what they cost, when they are offered and what
 * ends them. Five of the stories begin from the same position through StartPosition. The answer
 * comes from a search thread that the manual clock does not drive, so WaitForMarkers uses
 * WaitForOutside.
 */
#include "game/game_test.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/hints/hint_manager.h"
#include "screens/play/hints/hint_shop.h"
#include "state/daily/login_timer.h"
#include "state/save_data.h"
#include "state/server/server_key_get.h"

namespace {

// White is to move, and must stop Black's four at (11, 7).
const std::vector<IntVector2> WhiteMustBlock{{7, 7}, {7, 8}, {8, 7}, {6, 7}, {9, 7}, {0, 0}, {10, 7}};
// Black holds (7, 7) to (10, 7) and White's (6, 7) shuts the other end, so no other point stops
// the five.
constexpr IntVector2 Block{11, 7};

class Hints : public Game {
 protected:
  void StartPosition(int seconds = 180) {
    StartGame({.twoPlayers = true, .seconds = seconds});
    PlaceStones(WhiteMustBlock);
  }
  void WaitForMarkers() {
    WaitForOutside([&] { return IsShown("Marks/Hint"); });
  }
  void TakeHintFromStock() {
    // With hints in stock, the dialog's video button spends one instead of starting a video.
    Tap("HintButton");
    Tap("VideoButton");
    WaitForMarkers();
  }
  bool IsOffered() {
    Frames(2);
    return CanTap("HintButton");
  }
};

TEST_F(Hints, AVideoEarnsOneAtTheFirstStartWhileTheClockStandsStill) {
  // Dialog and video each stay open for ten seconds, so a running clock would end this game.
  StartPosition(/*seconds=*/3);
  Tap("HintButton");
  Wait(10);
  EXPECT_EQ(Label("VideoButton"), "Watch a video for a hint");
  Tap("VideoButton");
  WaitFor("RewardedCard/ContinueButton");
  Wait(10);
  Tap("RewardedCard/ContinueButton");
  WaitForMarkers();
  EXPECT_EQ(BoardManager::Instance()->board->hints[Block]->hintText->text, "1");

  PlaceStones({Block});
  EXPECT_EQ(Label("TurnText"), "Black’s turn");
  EXPECT_FALSE(IsShown("Marks/Hint"));
}

TEST_F(Hints, AVideoClosedEarlyGivesAndCostsNothing) {
  StartPosition();
  const int allowed = LoginTimer::LifeWatchLimit();
  Tap("HintButton");
  Tap("VideoButton");
  WaitFor("RewardedCard");
  Wait(2);
  Tap("RewardedCard/CloseButton");
  Tap("HintDialog/CancelButton");
  Wait(1);
  EXPECT_FALSE(HintManager::Instance()->IsHint());
  EXPECT_EQ(LoginTimer::LifeWatchLimit(), allowed);
  EXPECT_TRUE(IsOffered());
}

TEST_F(Hints, TheStockPaysWithinTheAllowancesOfTheGameAndTheDay) {
  Launch();
  // Five in stock, two for a game and three for a day: the stock never runs out, so each refusal
  // below comes from an allowance. Three hints taken leave 2.
  SaveData::HintHave.Set(5);
  ServerKeyGet::ServerVideoCoolTimeBoost.Set(2);
  LoginTimer::LifeWatchLimit.Set(3);
  StartPosition();
  TakeHintFromStock();
  EXPECT_FALSE(IsOffered()) << "while one is shown";
  PlaceStones({Block});
  Tap("HintButton");
  EXPECT_EQ(Label("HintHaveText"), "x4");
  Tap("VideoButton");
  WaitForMarkers();
  PlaceStones({{3, 3}});
  EXPECT_FALSE(IsOffered()) << "a third time in one game";

  StartGame({.twoPlayers = true});
  PlaceStones({Centre, {7, 8}});
  EXPECT_FALSE(IsOffered()) << "before the third stone";
  PlaceStones({{8, 7}});
  TakeHintFromStock();
  PlaceStones({{3, 3}});
  EXPECT_FALSE(IsOffered()) << "a fourth time in one day";
  EXPECT_EQ(SaveData::HintHave(), 2);

  Pause();
  clock.Advance(24 * 60 * 60);
  Resume();
  // The new day renews the allowance, and this game has used just one of its two hints.
  EXPECT_TRUE(IsOffered());
}

TEST_F(Hints, TheSearchThreadAnswersInTheClocksLastSecond) {
  StartPosition(/*seconds=*/3);
  SaveData::HintHave.Set(1);
  WaitUntil([&] { return Label("RemainingTimeText") == "Time 1 s"; });
  TakeHintFromStock();
  EXPECT_EQ(HintManager::Instance()->HintPoints().front(), Block);
}

TEST_F(Hints, ATakeBackEndsTheSearchThreadAndLeavesNoMarkers) {
  StartPosition();
  // Called directly, with no frame before the take-back, so that the search is overtaken before
  // its result can be shown.
  HintManager::Instance()->ClickHint();
  BoardManager::Instance()->Undo();
  Wait(3);
  EXPECT_FALSE(IsShown("Marks/Hint") || IsShown("BoardCover"));
  // The clock must run again after the search is dropped.
  EXPECT_NE(Label("RemainingTimeText"), "Time 180 s");
  EXPECT_TRUE(IsOffered());
}

TEST_F(Hints, OneLeftOverWaitsForTheThirdStoneOfARealGame) {
  // Stands for a video whose hint has not been given yet. The puzzle and the first two stones must
  // leave it alone.
  HintShop::VideoShownFlg = true;
  StartPuzzle(Difficulty::Easy, 1);
  Wait(1);
  Open("Title");
  StartGame({.twoPlayers = true});
  PlaceStones({Centre, {7, 8}});
  Wait(1);
  EXPECT_TRUE(HintShop::VideoShownFlg);
  PlaceStones({{8, 7}});
  WaitForMarkers();
}

}  // namespace
