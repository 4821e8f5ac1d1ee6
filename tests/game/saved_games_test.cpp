/*
 * Plays, saves, lists and replays games of five in a row through the program's own screens and
 * compares the labels with the state behind them. A test either puts composed records into the
 * save slots before the start or plays ShortGame and saves it, then goes from the list to the
 * replay and sometimes on into play. The helpers that change scene wait for the next one, so they
 * only work in that order: OpenList, Replay, PlayOn. The board, the situation values and the open
 * record are shared static state, which the tests read and sometimes overwrite.
 */
#include "core/text/kifu_record.h"
#include "game/drawn_game.h"
#include "game/game_test.h"
#include "screens/kifu/kifu_manager.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/flow/game_manager.h"
#include "state/save_data.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Black makes five in the middle row while White follows in the row above.
const std::vector<IntVector2> ShortGame{{7, 7}, {7, 8}, {8, 7}, {8, 8}, {9, 7}, {9, 8}, {10, 7}, {10, 8}, {11, 7}};

// The 0 and 5 come out as "CPU · Level 6", since levels are stored one lower than shown, and the 9
// is the move count. In the composed text underscores part the fields and # parts the moves, each
// point being two hexadecimal digits: ShortGame runs from 77#78 to A7#A8#B7.
std::string RecordNamed(std::string name) {
  return ComposeKifu({std::move(name), 0, 5, 1, 1, 9, 0, "03/01/2026 18:42:10", ShortGame});
}

const BoardManager& Position() { return *BoardManager::Instance(); }

class SavedGames : public Game {
 protected:
  void LaunchWith(const std::vector<std::string>& records) {
    Launch([&] {
      for (const std::string& record : records) KifuSlots::Add(record);
    });
  }

  void OpenList() {
    Tap("KifuSelectButton");
    WaitForScene("KifuSelect");
  }

  void Replay(const std::string& row) {
    Tap(row + "/ReplayButton");
    WaitForScene("KifuPlay");
  }

  // A negative count steps back, and 0 taps nothing. The two frames at the end let the screen
  // catch up before it is read.
  void StepBy(int moves) {
    for (int i = 0; i < std::abs(moves); ++i) Tap(moves > 0 ? "NextButton" : "PreviousButton");
    Frames(2);
  }

  void PlayOn() {
    Tap("PlayOnButton");
    WaitForScene("Play");
  }

  void FinishShortGame() {
    StartGame({.twoPlayers = true});
    PlaceStones(ShortGame);
    WaitFor("ResultBar");
  }

  // Stops at the confirmation. SavedDialog follows, or SlotsFullDialog when ten slots are taken,
  // and closing it is left to the caller.
  void SaveAs(const std::string& name) {
    Tap("SaveButton");
    Type(name);
    Tap("SaveDialog/ConfirmButton");
  }

  // The rows below move up afterwards, so every later slot name means a different record than
  // before.
  void Delete(const std::string& row) {
    Tap(row + "/DeleteButton");
    Tap("DeleteDialog/ConfirmButton");
    Tap("DeletedDialog/OkButton");
  }

  // Counts up until a row is not shown, so an empty list gives an empty vector. A damaged row has
  // its own marker and is reported by that, without reading a name.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; IsShown("Slot" + std::to_string(i)); ++i) {
      const std::string row = "Slot" + std::to_string(i);
      names.push_back(IsShown(row + "/Damaged") ? "(damaged)" : Label(row + "/NameText"));
    }
    return names;
  }

  // The heights of the graph's points, from the left.
  std::vector<float> Graph() const {
    std::vector<float> heights;
    for (const auto& piece : Get("GraphPanel/Points").Children()) {
      if (piece->name == "Point") heights.push_back(piece->localPosition.y);
    }
    return heights;
  }
};

// Three runs are cut off in turn, so the save, the rename and the deletion must each be in the
// store by the time their run ends. An underscore would split a record's fields, which is why a
// typed one comes back as a space.
TEST_F(SavedGames, SavingRenamingAndDeletingEachSurviveAKill) {
  EarlierRunKilledAfter([&] {
    for (const char* name : {"花月_練習", "Second"}) {
      FinishShortGame();
      SaveAs(name);
      EXPECT_TRUE(IsShown("SavedDialog"));
      EXPECT_TRUE(GameManager::Instance()->savekifu);
    }
  });
  EarlierRunKilledAfter([&] {
    Launch();
    OpenList();
    EXPECT_THAT(Names(), ElementsAre("花月 練習", "Second"));
    Tap("Slot0/RenameButton");
    Type("_기보");
    Press(engine::KeyCode::Enter);
    Frames();
    EXPECT_THAT(Names(), ElementsAre("花月 練習 기보", "Second"));
  });
  EarlierRunKilledAfter([&] {
    Launch();
    OpenList();
    Delete("Slot1");
  });
  Launch();
  OpenList();
  EXPECT_THAT(Names(), ElementsAre("花月 練習 기보"));
  EXPECT_EQ(Label("Slot0/OpponentText") + ", " + Label("Slot0/MoveCountText"), "Player, 9 moves");
  Replay("Slot0");
  Tap("LastButton");
  EXPECT_EQ(KifuManager::Instance()->kifuList, ShortGame);
  EXPECT_EQ(Position().GetMoveCount(), 9);
}

TEST_F(SavedGames, ThreadedLossIsListedWithItsLevelColourAndRule) {
  StartGame({.level = 2, .rule = RuleType::Renju, .computerIsBlack = true});
  PlayUntilLost();
  SaveAs("");
  Open("KifuSelect");
  std::vector<std::string> row;
  for (const std::string text : {"Untitled", "OpponentText", "TurnText", "RuleText", "Result"}) {
    row.push_back(Label("Slot0/" + text));
  }
  EXPECT_THAT(row, ElementsAre("Untitled", "CPU Lv.3", "White", "Renju", "Loss"));
  // Only the day is compared, because the time of day depends on how long the game took.
  EXPECT_THAT(Label("Slot0/DateText"), testing::StartsWith("03/14/2026 "));
}

TEST_F(SavedGames, ADrawIsListedAsOneBesideTheWinsAndLossesSavedBefore) {
  std::vector<std::string> earlier;
  for (const int result : {KifuResult::Won, KifuResult::Lost}) {
    earlier.push_back(ComposeKifu({"Earlier", 0, 5, 1, 1, 9, result, "03/01/2026 18:42:10", ShortGame}));
  }
  LaunchWith(earlier);
  StartGame({.level = 0});
  // All in one frame, before the computer can think.
  for (const IntVector2 point : DrawnGame()) BoardManager::Instance()->Move(point);
  WaitFor("ResultBar");
  SaveAs("Full");
  Open("KifuSelect");
  std::vector<std::string> results;
  for (const char* row : {"Slot0", "Slot1", "Slot2"}) results.push_back(Label(row + std::string("/Result")));
  EXPECT_THAT(results, ElementsAre("Win", "Loss", "Draw"));
}

TEST_F(SavedGames, AGameIsSavedOnceAndAnEleventhIsRefused) {
  LaunchWith(std::vector(9, RecordNamed("Old")));
  FinishShortGame();
  SaveAs("Tenth");
  Tap("SavedDialog/OkButton");
  Wait(1);
  EXPECT_FALSE(CanTap("SaveButton"));

  FinishShortGame();
  SaveAs("Eleventh");
  Tap("SlotsFullDialog/OkButton");
  EXPECT_FALSE(GameManager::Instance()->savekifu);
  Open("KifuSelect");
  EXPECT_EQ(Label("CountText"), "10/10");
  EXPECT_EQ(Names().back(), "Tenth");

  // From the far end of the list, until what is left no longer scrolls.
  for (int slot = 9; slot > 0; --slot) Delete("Slot" + std::to_string(slot));
  Wait(1);
  EXPECT_TRUE(CanTap("Slot0/ReplayButton"));
}

TEST_F(SavedGames, DamagedRecordsCanOnlyBeDeletedAndHarmNoOthers) {
  // The three in the middle are damaged in different ways: too few fields, a stone on 7F, which is
  // (7, 15) and off a board whose lines run from 0 to 14, and a second stone on 77, where the game
  // began.
  LaunchWith({RecordNamed("A"), "cut_0_3", RecordNamed("B") + "#7F", RecordNamed("C") + "#77", RecordNamed("D")});
  OpenList();
  EXPECT_THAT(Names(), ElementsAre("A", "(damaged)", "(damaged)", "(damaged)", "D"));
  EXPECT_FALSE(IsShown("Slot1/ReplayButton") || IsShown("Slot1/RenameButton"));
  // Slot1 is right each time: once a damaged row is gone, the next one takes its place.
  for (int i = 0; i < 3; ++i) Delete("Slot1");
  EXPECT_THAT(Names(), ElementsAre("A", "D"));

  Tap("Slot0/DeleteButton");
  Tap("DeleteDialog/CancelButton");
  Delete("Slot1");
  EXPECT_THAT(Names(), ElementsAre("A"));
  Delete("Slot0");
  EXPECT_TRUE(IsShown("EmptyNote"));
}

TEST_F(SavedGames, TheReplayStepsWithinTheRecordAndEachRecordStartsAtItsBeginning) {
  LaunchWith({RecordNamed("Long"), "Empty_1_0_1_0_0_0_today_"});
  OpenList();
  Replay("Slot0");
  EXPECT_EQ(Label("HeaderTitle"), "CPU · Level 6");
  TapPoint({7, 7});
  StepBy(-1);
  for (int move = 0; move <= 9; ++move) {
    EXPECT_EQ(Label("CountText"), std::to_string(move) + "/9");
    EXPECT_EQ(Position().GetMoveCount(), move);
    // Play can go on from moves 3 to 8 of 9: not before the three opening stones are down, and not
    // from the finished game.
    EXPECT_EQ(CanTap("PlayOnButton"), move >= 3 && move < 9) << move;
    StepBy(1);
  }
  EXPECT_EQ(Position().GetMoveCount(), 9);
  EXPECT_EQ((Position().cells[{10, 8}]), CellState::White);

  Tap("BackButton");
  WaitForScene("KifuSelect");
  Replay("Slot0");
  EXPECT_EQ(Label("CountText"), "0/9");
  Open("KifuSelect");
  Replay("Slot1");
  StepBy(1);
  EXPECT_EQ(Label("HeaderTitle") + " " + Label("CountText"), "Player 0/0");
}

TEST_F(SavedGames, TheGraphFollowsTheBoardAndChangesItsScale) {
  LaunchWith({RecordNamed("Game")});
  OpenList();
  Replay("Slot0");
  StepBy(3);
  EXPECT_FALSE(IsShown("GraphPanel"));
  // The list has one value more than there are moves, starting with 0 for the empty board. The
  // graph leaves out the newest, so three moves draw 0, 30 and 75. At the scale marked 50 heights
  // are two thirds of the values: 0, 20 and 50.
  BoardManager::situValueList = {0, 30, 75, 76};
  Tap("GraphButton");
  Frames(2);
  EXPECT_THAT(Graph(), ElementsAre(0, 20, 50));
  EXPECT_EQ(Label("MaxText"), "50");

  StepBy(1);
  // 76 is now drawn and is too much for the scale of 50, where 75 still fitted. The scale becomes
  // 100 and every height is halved to a third of its value, so 30 is drawn at 10.
  EXPECT_THAT(Graph(), ElementsAre(0, 10, 25, 76 / 3.f));
  EXPECT_EQ(Label("MinText"), "-100");
  BoardManager::situValueList.back() = -300;
  StepBy(1);
  EXPECT_EQ(Graph().back(), -60);
  StepBy(-2);
  EXPECT_THAT(Graph(), ElementsAre(0, 20, 50));

  Tap("LastButton");
  Frames(2);
  EXPECT_EQ(Graph().size(), 9);
  Tap("FirstButton");
  Frames(2);
  EXPECT_THAT(Graph(), IsEmpty());
  EXPECT_THAT(BoardManager::situValueList, ElementsAre(0));
}

TEST_F(SavedGames, PlayGoesOnFromAPositionAndTheReplayIsWhereItWasLeft) {
  LaunchWith({RecordNamed("Game")});
  // With 1 stored here the test places the stones of both colours. Left unset, as in
  // ThreadedComputerAnswersInAContinuedGame, the computer plays White.
  SaveData::Player.Set(1);
  OpenList();
  Replay("Slot0");
  StepBy(7);
  const std::vector<int> values = BoardManager::situValueList;
  // The seventh move is Black's and adds its own value to the situation. The sixth is White's and
  // is subtracted with a weight of 1.05, cut to a whole number.
  EXPECT_EQ(values[7] - values[6], Position().moveValueList[6]);
  EXPECT_EQ(values[6] - values[5], static_cast<int>(-1.05f * Position().moveValueList[5]));

  // It is White's turn, and White gets there first.
  PlayOn();
  PlaceStones({{10, 8}, {0, 0}, {11, 8}});
  WaitFor("ResultBar");
  EXPECT_EQ(GameManager::Instance()->result, GameResult::WhiteWin);
  SaveAs("Variation");
  // The new record holds the seven replayed moves followed by the three played here, not just the
  // continuation.
  EXPECT_THAT(KifuSlots::Load(1), testing::EndsWith("_77#78#87#88#97#98#A7#A8#00#B8"));
  Tap("SavedDialog/OkButton");
  EXPECT_FALSE(IsShown("KifuPlayButton"));

  Tap("ReplayButton");
  WaitForScene("KifuPlay");
  EXPECT_EQ(Label("CountText"), "7/9");
  EXPECT_EQ(BoardManager::situValueList, values);
  Tap("FirstButton");
  EXPECT_EQ(Position().GetMoveCount(), 0);
  // A continued game adds no ability record, so the counter is still 0 even though the game was
  // finished.
  EXPECT_EQ(SaveData::RecordStatusId(), 0);
}

TEST_F(SavedGames, AContinuedGameCanBeTakenBackIntoItsOpening) {
  LaunchWith({RecordNamed("Game")});
  SaveData::Player.Set(1);
  OpenList();
  Replay("Slot0");
  StepBy(3);
  PlayOn();
  Tap("UndoButton");
  Tap("MattaDialog/ConfirmButton");
  EXPECT_THAT(BoardManager::situValueList, ElementsAre(0));
  // This third stone makes opening 71 after a direct second stone, and 82 after a diagonal one.
  PlaceStones({{9, 9}});
  EXPECT_EQ(Position().jukei, 71);

  WaitForTurn();
  Tap("KifuPlayButton");
  WaitForScene("KifuPlay");
  // The replay still ends on the record's own third stone, (8, 7), and not on the (9, 9) played
  // after the undo.
  EXPECT_EQ(Position().cells.GetLatestMove(), ShortGame[2]);
}

TEST_F(SavedGames, TheNewMatchAfterAContinuedGameIsAnOrdinaryOne) {
  LaunchWith({RecordNamed("Game")});
  SaveData::Player.Set(1);
  OpenList();
  Replay("Slot0");
  StepBy(8);
  PlayOn();
  PlaceStones({ShortGame.back()});
  WaitFor("NewMatchText");
  Tap("PlayMoreButton");
  WaitForScene("PlayConfig");
  Tap("StartButton");
  WaitForScene("Play");
  EXPECT_EQ(Position().GetMoveCount(), 0);

  PlaceStones(ShortGame);
  WaitFor("ResultBar");
  // Record 1 is the first ability record there is. The continued game before it left none, so this
  // one must come from the ordinary match.
  EXPECT_GT(SaveData::StatusOf(1).value().attack, 0);
}

TEST_F(SavedGames, ThreadedComputerAnswersInAContinuedGame) {
  LaunchWith({RecordNamed("Game")});
  OpenList();
  Replay("Slot0");
  StepBy(5);
  PlayOn();
  WaitForTurn();
  EXPECT_EQ(Position().GetMoveCount(), 6);
  EXPECT_EQ(Position().cells[Position().cells.GetLatestMove()], CellState::White);
}

TEST_F(SavedGames, AFinishedGameIsReplayedUnsavedAfterAWarning) {
  FinishShortGame();
  EXPECT_FALSE(KifuManager::Instance());
  Tap("ReplayButton");
  Tap("UnsavedDialog/ConfirmButton");
  WaitForScene("KifuPlay");
  EXPECT_EQ(Label("CountText"), "0/9");
  EXPECT_EQ(KifuSlots::Count(), 0);
}

TEST_F(SavedGames, EveryTextFitsInEveryLanguage) {
  const auto expectFit = [&](std::initializer_list<const char*> dialogs) {
    // Shows all the dialogs at once without the steps that would normally open them, so that one
    // look at the texts covers them together.
    for (const char* dialog : dialogs) Get("BannerStrip").Parent()->Descendant(dialog)->SetActive(true);
    Frames(2);
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
  };
  LaunchWith({"_0_8_0_2_225_1_12/24/2026 18:42:10_77", "damaged", "Draw_1_0_1_0_9_2_today_"});
  InEveryLanguage([&] {
    Open("KifuSelect");
    Replay("Slot0");
    expectFit({});
    Open("KifuSelect");
    expectFit({"EmptyNote", "RenameDialog", "DeleteDialog", "DeletedDialog"});
    // These have to be set before StartGame, so that the Play scene already finds an open record
    // when it is built.
    SceneFlags::AfterMode = true;
    KifuManager::Open(RecordNamed("Game"));
    KifuManager::playTurn = 4;
    StartGame({.twoPlayers = true});
    expectFit({"ResultBar", "SaveDialog", "SavedDialog", "SlotsFullDialog", "UnsavedDialog"});
    Open("Title");
  });
}

}  // namespace
