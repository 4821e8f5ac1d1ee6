/*
 * Plays whole games through the Play scene and checks what they leave behind: result texts, saved
 * statistics, sent reports and the marks on the board. A test starts a game with its setup, places
 * stones or plays to the end, and then reads labels, SaveData or the requests recorded by http.
 * Taps go the way of a player, while calls to Moves() and GameManager skip the buttons and reach
 * the rules directly.
 */
#include "game/drawn_game.h"
#include "game/game_test.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/board/openings.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "screens/play/flow/time_manager.h"
#include "state/save_data.h"
#include "state/server/server_key_get.h"

namespace {

using engine::KeyCode;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Black builds a row from the centre to the right while White idles, and has four of it. (11, 7) wins.
const std::vector<IntVector2> BlackHasFour{{7, 7}, {7, 8}, {8, 7}, {0, 0}, {9, 7}, {0, 2}, {10, 7}, {0, 4}};
// Black to move would make two threes at (9, 7).
const std::vector<IntVector2> BeforeDoubleThree{{7, 7}, {7, 8}, {8, 7}, {0, 0}, {9, 6}, {0, 2}, {9, 5}, {0, 4}};

class Playing : public Game {
 protected:
  static BoardManager& Moves() { return *BoardManager::Instance(); }
  static int Stones() { return Moves().GetMoveCount(); }
  // Counts the points under the marks that forbid a stone. PointCount - 1 thus means that one
  // point is free, and 0 that the whole board is.
  static int Veiled() {
    const Board& board = *Moves().board;
    return std::ranges::count_if(AllPoints, [&](IntVector2 point) {
      return board.unmovableMarks->Covers(engine::Vec2(board.GetCellLocalPosition(point)));
    });
  }
  std::string Reason() const { return Label("ResultText") + ", " + Label("ResultDescriptionText"); }

  // The numbers of the play event's fields that are not 0.
  std::vector<int> PlayEvent() const {
    // Field names are padded to two digits, int01 to int23. The tests ask for them once the result
    // or the game has been left.
    std::vector<int> set;
    for (int field = 1; field <= 23; ++field) {
      if (http->Last("insertPlayEvent").Field((field < 10 ? "int0" : "int") + std::to_string(field)) != "0")
        set.push_back(field);
    }
    return set;
  }
};

TEST_F(Playing, WinningIsRecordedAndReportedAndLeadsToTheNextLevel) {
  const auto analytics = std::make_shared<RecordingAnalytics>();
  Launch([&] { platform::GetServices().analytics = analytics; });
  StartGame({.level = 3});
  EXPECT_EQ(Label("OpponentText"), "CPU Level.4");
  PlayUntilWon();
  EXPECT_EQ(Reason(), "Black wins, five in a row");
  EXPECT_THAT(speaker->heard, testing::IsSupersetOf({"Sounds/StonePlayer", "Sounds/StoneComputer", "Sounds/Chime"}));
  EXPECT_EQ(http->Last("playData/Send").Field("result"), "1");
  EXPECT_EQ(http->Last("playData/Send").Field("move_count"), std::to_string(Stones()));
  EXPECT_EQ(Label("PlayMoreText"), "5");

  Tap("PlayMoreButton");
  // The scene before and after is called Play, so the empty board is what tells the new game from
  // the old one.
  WaitUntil([] { return Stones() == 0; });
  WaitForScene("Play");
  EXPECT_EQ(Label("OpponentText"), "CPU Level.5");
  EXPECT_THAT(analytics->events, Contains("tap_next_level"));
  EXPECT_THAT(PlayEvent(), ElementsAre(1, 10, 21));
  EXPECT_EQ(SaveData::TotleBattle(), 2);
}

TEST_F(Playing, AResultSurvivesAKill) {
  EarlierRunKilledAfter([&] {
    StartGame({.level = 1, .computerIsBlack = true});
    PlayUntilWon();
  });
  Launch();
  EXPECT_EQ(SaveData::LevelWonLoad(1), 1);
  EXPECT_EQ(SaveData::TotleWin(), 1);
  EXPECT_GT(SaveData::StatusOf(1).value().attack, 0);
  EXPECT_EQ(SaveData::DayPlayOf(engine::DateTime::Today()).value().win, 1);
}

TEST_F(Playing, TheSearchThreadOfTheTopLevelWinsOnTheShortestClock) {
  StartGame({.level = 8, .rule = RuleType::Renju, .computerIsBlack = true, .seconds = 3});
  PlayUntilLost();
  EXPECT_EQ(Reason(), "Black wins, five in a row");
  EXPECT_EQ(SaveData::LevelLostLoad(8), 1);
  EXPECT_EQ(SaveData::TotleWin(), 0);
  EXPECT_EQ(Label("PlayMoreButton"), "Rematch");
}

TEST_F(Playing, LeavingTheSceneEndsTheSearchThread) {
  StartGame({.level = 8});
  // Stones laid out past the rules give the search a crowded board, and so something to be interrupted in.
  for (int i = 0; i < 40; ++i) Moves().SetStone({i * 4 % 15, i * 4 / 15 + 2}, i % 2 == 0);
  // The loop fills rows 2 to 12, from (0, 2) to (6, 12), so (7, 14) is open. This proper move
  // hands the turn to the computer.
  Moves().Move({7, 14});
  // The reference turns empty when the manager is destroyed, which is how the last line sees that
  // it is gone.
  const engine::Ref<AIManager> computer = AIManager::Instance();
  WaitUntil([&] { return computer->isFirstStepEnded(); });
  engine::Scenes::Load("Title");
  WaitForScene("Title");
  EXPECT_FALSE(computer);
}

TEST_F(Playing, RunningOutOfTimeLoses) {
  StartGame({.seconds = 30});
  PlaceStones({Centre});
  WaitForTurn();
  Wait(29);
  EXPECT_FALSE(IsShown("ResultBar"));
  Wait(2);
  EXPECT_TRUE(IsShown("ResultImageLose"));
  EXPECT_EQ(Reason(), "White wins, time ran out");
  EXPECT_EQ(SaveData::LevelLostLoad(0), 1);
  Tap("PlayMoreButton");
  // The level sets field 7 plus its number: level 0 sets 7 here, level 3 sets 10 and level 2 sets
  // 9 in the other tests.
  EXPECT_THAT(PlayEvent(), ElementsAre(1, 7, 19, 20));
}

TEST_F(Playing, AFullBoardIsADraw) {
  StartGame({.twoPlayers = true});
  for (const IntVector2 point : DrawnGame()) Moves().Move(point);
  WaitFor("ResultBar");
  EXPECT_EQ(Reason(), "No winner, the board is full");
  // A draw is sent as 2, a win as 1 and a loss as 0.
  EXPECT_EQ(http->Last("playData/Send").Field("result"), "2");
  EXPECT_THAT(OverflowingTexts(), IsEmpty());
}

TEST_F(Playing, ResigningLosesEvenOnTheComputersTurn) {
  StartGame({.level = 2});
  Tap("ResignButton");
  Tap("ResignDialog/CancelButton");
  // Placing a stone does not wait for the answer, so after (8, 6) it is the computer's turn when
  // the resignation comes.
  PlaceStones({Centre, {8, 6}});
  Tap("ResignButton");
  Tap("ResignDialog/ConfirmButton");
  EXPECT_TRUE(AIManager::Instance()->IsAITurn());
  WaitForScene("Title");
  EXPECT_EQ(SaveData::LevelLostLoad(2), 1);
  EXPECT_EQ(SaveData::LevelWonLoad(2), 0);
  EXPECT_THAT(PlayEvent(), ElementsAre(1, 9, 18));
}

TEST_F(Playing, ADecidedGameTakesNoMoveTakeBackOrResignation) {
  StartGame({.twoPlayers = true});
  PlaceStones(BlackHasFour);
  PlaceStones({{11, 7}});
  EXPECT_TRUE(IsShown("WinningLine"));
  TapPoint({3, 3});
  EXPECT_FALSE(IsShown("Cursor"));
  // Called on the managers themselves, so the refusal cannot come from a covered button. The count
  // stays at 8 + 1 = 9.
  Moves().Move({3, 3});
  Moves().Undo();
  GameManager::Instance()->Resign();
  EXPECT_EQ(Stones(), 9);

  WaitFor("ResultBar");
  GameManager::Instance()->GameOver(GameResult::WhiteWin, GameResultDescription::TimeOver);
  Frames();
  EXPECT_EQ(Reason(), "Black wins, five in a row");
  EXPECT_EQ(SaveData::RecordStatusId(), 1);
}

TEST_F(Playing, TheOpeningLimitsTheFirstThreeStonesAndIsNamed) {
  StartGame({.twoPlayers = true});
  // Column 15 lies off the board, whose columns end at 14, so the move is dropped and the centre
  // stays the one free point.
  Moves().Move({15, 7});
  EXPECT_EQ(Veiled(), PointCount - 1);
  Tap("MoveButton");
  EXPECT_EQ(Veiled(), PointCount - 2);
  // The second stone may go to (7, 8) or (8, 8), so (6, 8) is refused. The third must lie in the
  // 25 points from 5 to 9 both ways: the centre is taken and (10, 7) is outside, while (5, 5)
  // passes.
  PlaceStones({{6, 8}, {8, 8}, Centre, {10, 7}});
  EXPECT_EQ(Veiled(), PointCount - 25);
  EXPECT_FALSE(IsShown("JukeiParent"));
  PlaceStones({{5, 5}});
  EXPECT_THAT(Moves().moveLog, ElementsAre(Centre, IntVector2{8, 8}, IntVector2{5, 5}));
  EXPECT_EQ(Veiled(), 0);
  EXPECT_EQ(Label("JukeiText"), "Suisei");
  EXPECT_FALSE(CanTap("MoveButton"));
  EXPECT_EQ(SaveData::SyukeiLoad(25), 1);
}

TEST_F(Playing, AForbiddenMoveIsRefusedWhereTheRuleSaysSo) {
  Launch();
  for (const auto& [rule, isRefused] :
       {std::pair{RuleType::Renju, true}, {RuleType::Tessik, false}, {RuleType::Custom, false}}) {
    StartGame({.rule = rule, .twoPlayers = true});
    PlaceStones(BeforeDoubleThree);
    // (9, 7) joins (7, 7) and (8, 7) in the row and (9, 5) and (9, 6) in the column. A refused
    // stone leaves the turn with Black.
    PlaceStones({{9, 7}});
    EXPECT_EQ(Label("TurnText"), isRefused ? "Black’s turn" : "White’s turn");
    ASSERT_EQ(IsShown("ForbiddenParent"), isRefused);
    if (!isRefused) continue;
    EXPECT_EQ(Label("ForbiddenText"), "三三");
    Wait(3);
    EXPECT_FALSE(IsShown("ForbiddenParent"));
  }
}

TEST_F(Playing, AnOverlineWinsOnlyForWhiteUnderRenju) {
  for (const RuleType rule : {RuleType::Tessik, RuleType::Renju}) {
    StartGame({.rule = rule, .twoPlayers = true});
    // White holds 7, 8, 9 and 11, 12 in row 8, and (10, 8) closes the gap to six. Renju comes last
    // in the loop, so its result is the one read afterwards.
    PlaceStones({Centre, {7, 8}, {7, 5}, {8, 8}, {0, 0}, {9, 8}, {0, 2}, {11, 8}, {0, 4}, {12, 8}, {0, 6}, {10, 8}});
    Wait(2);
    EXPECT_EQ(IsShown("ResultBar"), rule == RuleType::Renju);
  }
  EXPECT_EQ(Reason(), "White wins, six or more in a row");
}

TEST_F(Playing, ATakeBackAsksOnceAndKeepsTheGameOutOfTheStatistics) {
  StartGame();
  PlaceStones({Centre, {8, 6}});
  WaitForTurn();
  // Two stones and two answers make 4. A take-back removes a pair, 4 to 2 to 0, and the second
  // goes through without a question.
  Tap("UndoButton");
  Tap("MattaDialog/ConfirmButton");
  EXPECT_EQ(Stones(), 2);
  EXPECT_EQ(Veiled(), PointCount - 25);
  // One value for the start and one for each stone left.
  EXPECT_EQ(BoardManager::situValueList.size(), 1 + 2);
  EXPECT_TRUE(IsShown("Cursor"));
  Tap("UndoButton");
  EXPECT_EQ(Stones(), 0);

  PlayUntilWon();
  EXPECT_EQ(SaveData::LevelWonLoad(0), 0);
  EXPECT_EQ(SaveData::RecordStatusId(), 0);
  EXPECT_EQ(http->Last("playData/Send").Field("matta"), "1");
}

TEST_F(Playing, TheEndOfTheOpeningsPauseDoesNotStartTheClockBehindAQuestion) {
  StartGame({.twoPlayers = true, .seconds = 3});
  PlaceStones({Centre, {7, 8}, {8, 7}});
  // The third stone starts the opening's pause. The question opened during it has to hold the
  // clock at 3 until it is cancelled; then White, who is to move, uses up the 3 seconds.
  Tap("UndoButton");
  Wait(10);
  EXPECT_EQ(Label("RemainingTimeText"), "Time 3 s");
  Tap("MattaDialog/CancelButton");
  Wait(3.5);
  EXPECT_EQ(Reason(), "Black wins, time ran out");
}

TEST_F(Playing, NobodyLosesOnTimeBehindTheQuitDialog) {
  StartGame({.seconds = 3});
  Press(KeyCode::Escape);
  Wait(10);
  Tap("AlertDialog/NegativeButton");
  EXPECT_EQ(Label("RemainingTimeText"), "Time 3 s");
  Wait(4);
  EXPECT_EQ(Reason(), "White wins, time ran out");
}

TEST_F(Playing, AMoveKeepsItsLabelsWhenTheNextFollowsAtOnce) {
  StartGame({.twoPlayers = true});
  PlaceStones({BlackHasFour.begin(), BlackHasFour.begin() + 6});
  EXPECT_TRUE(IsShown("Danger"));
  WaitFor("AttackEffect");
  EXPECT_FALSE(IsShown("ComboEffect"));
  PlaceStones({BlackHasFour.begin() + 6, BlackHasFour.end()});
  WaitFor("ComboEffect");
  EXPECT_EQ(Label("ComboEffect/Digit"), "1");
  // An open three at the fifth stone, and a four with its combo at the seventh.
  EXPECT_EQ(BoardManager::situValueList.back(), 21 + 32);
  Wait(3);
  EXPECT_FALSE(IsShown("Danger") || IsShown("ComboEffect"));
}

TEST_F(Playing, WhatIsSwitchedOffStaysAway) {
  Launch();
  for (const StoredInt& hidden :
       {SaveData::SyukeiShow, SaveData::SupportShow, SaveData::StatusShow, SaveData::SituationShow}) {
    hidden.Set(1);
  }
  StartGame({.twoPlayers = true});
  for (const IntVector2 point : BlackHasFour) {
    PlaceStones({point});
    for (const char* name : {"JukeiParent", "Danger", "SpeedEffect", "SliderParent"})
      EXPECT_FALSE(IsShown(name)) << name;
  }
  StartGame({.level = 4});
  EXPECT_EQ(Label("OpponentText") + " " + Label("LevelText"), "vs CPU Level.5");
}

TEST_F(Playing, TheZoomedBoardIsDraggedAndReturnsToItsPlace) {
  StartGame({.twoPlayers = true});
  const engine::Object& corner = *Moves().board->cells[{0, 0}];
  const engine::Vec2 home = MiddleOf(corner);
  Tap("ZoomButton");
  Frames(15);
  EXPECT_FALSE(CanTap(corner));
  Drag({-100, -100}, {100, 100});
  Frames(60);
  EXPECT_TRUE(CanTap(corner));
  Tap("ZoomButton");
  Frames(30);
  EXPECT_EQ(MiddleOf(corner), home);
}

TEST_F(Playing, TheResultHidesNoPointAndCanBePutAwayAndDraggedBack) {
  StartGame({.twoPlayers = true});
  PlaceStones(BlackHasFour);
  PlaceStones({{11, 7}});
  Wait(2);
  EXPECT_TRUE(CanTap(*Moves().board->cells[{7, 0}]) && CanTap(*Moves().board->cells[{7, 14}]));
  EXPECT_EQ(Label("MoveOrder"), "1");
  Tap("BoardButton");
  Tap("ResultCallButton");
  Tap("BoardButton");
  EXPECT_FALSE(IsShown("ResultBar"));
  // The bar was put away by the button, and the drag to the right has to bring it back before its
  // button can be tapped.
  Drag({0, 0}, {100, 0});
  Tap("PlayMoreButton");
  EXPECT_THAT(PlayEvent(), ElementsAre(4, 7, 21, 22));
}

TEST_F(Playing, EveryTextFitsInEveryLanguage) {
  const auto check = [&] {
    Frames(2);
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
  };
  Launch();
  // Each language finishes a game, and a limit of 100 keeps the ad that follows a number of
  // results off the screen.
  ServerKeyGet::ServerCountInterstitialNotJP.Set(100);
  InEveryLanguage([&] {
    StartGame({.rule = RuleType::Renju, .twoPlayers = true});
    for (const IntVector2 point : BeforeDoubleThree) {
      check();
      PlaceStones({point});
    }
    PlaceStones({{9, 7}});
    for (const char* button : {"UndoButton", "ResignButton", "HintButton"}) {
      Tap(button);
      check();
      Tap("CancelButton");
    }
    // Nobody moves, so the clock runs out on an empty board, and the veil of the first stone has
    // to go with the game.
    StartGame({.seconds = 3});
    WaitFor("ResultBar");
    check();
    EXPECT_EQ(Veiled(), 0);
    Tap("BoardButton");
    check();
  });
}

}  // namespace
