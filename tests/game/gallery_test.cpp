// A tour of everything that a player can see, which saves a picture at each stop. scripts/screenshots runs it, a
// story to a process, and says in the environment where to save, in which language and at what size.

#include <cstdlib>

#include <fmt/core.h>

#include "core/players/levels.h"
#include "core/rules/board_util.h"
#include "core/text/kifu_record.h"
#include "engine/runtime/random.h"
#include "game/game_test.h"
#include "screens/kifu/kifu_manager.h"
#include "screens/play/board/board_manager.h"
#include "screens/prompts/rate_dialog.h"
#include "screens/stages/stage_data.h"
#include "state/save_data.h"
#include "state/server/server_key_get.h"

namespace {

using engine::KeyCode;

// A variable that is set but empty counts as set, and its empty text is returned instead of
// `otherwise`.
std::string Setting(const char* name, const char* otherwise) {
  const char* value = std::getenv(name);
  return value ? value : otherwise;
}

// A game between two of the computer's levels, to its end.
std::vector<IntVector2> GameBetween(int blackLevel, int whiteLevel) {
  const std::array players{MakeComputerPlayer(blackLevel), MakeComputerPlayer(whiteLevel)};
  // A fixed opening, played by the loop like any other moves. The players are first asked at ply
  // 3, where 3 % 2 gives White.
  std::vector<IntVector2> moves{{7, 7}, {8, 8}, {8, 6}};
  Cells cells;
  // Without a five, the game ends when the board is full.
  for (size_t ply = 0; ply < PointCount; ++ply) {
    const CellState side = cells.SideToMove();
    // The list grows by one just when the ply has caught up with it, so moves[ply] below always
    // exists.
    if (ply == moves.size()) moves.push_back(players[ply % 2]->Decide(cells, side));
    cells.Move(moves[ply], side);
    BoardUtil::ComputeChains(cells, side, moves[ply]);
    if (cells.GetChainCount(ChainPattern::Five) > 0) break;
  }
  return moves;
}

// Fills the store directly, so that the statistics have something to draw without any game being
// played.
void StoreTenDaysOfPlay() {
  constexpr std::pair<int, int> Levels[] = {{12, 1}, {10, 2}, {9, 4}, {8, 5}, {6, 6}, {4, 7}, {2, 5}, {1, 4}, {0, 2}};
  for (int level = 0; const auto& [won, lost] : Levels) {
    SaveData::LevelWonRecord(level, won);
    // The level moves on here, in the second call, so the two calls must keep their order: {12, 1}
    // goes to level 0, {10, 2} to level 1.
    SaveData::LevelLostRecord(level++, lost);
  }
  constexpr std::pair<int, int> Days[] = {{9, 7}, {12, 8}, {6, 4}, {10, 7}, {14, 8},
                                          {7, 4}, {5, 2},  {9, 5}, {11, 5}, {5, 2}};
  for (int daysAgo = 0; const auto& [played, won] : Days) {
    // The first pair is today's and the tenth that of nine days ago.
    const engine::DateTime day = engine::DateTime::Today().AddDays(-daysAgo++);
    SaveData::RecordDayPlayRecord(SaveData::DayKey(day), RecordDayPlay{played, won, 0, day}.ToJson());
    // Raised before it is used as the key, so that each day's abilities get a record of their own.
    SaveData::RecordStatusId.Add(1);
    const RecordStatus abilities{.attack = 9, .defense = 6, .accuracy = 7, .speed = 8, .allRound = 5};
    SaveData::RecordStatusRecord(SaveData::RecordStatusId(), abilities.ToJson());
  }
}

// GoogleTest leaves out tests whose names start with DISABLED_ unless it is told otherwise, so an
// ordinary run takes no pictures.
class Gallery : public Game {
 protected:
  void Begin(const Story& prepare = {}) {
    Launch([&] {
      // Set before the first scene exists, so that the title already comes up in the chosen
      // language.
      LocalizeManager::Language.Set(std::stoi(Setting("GALLERY_LANGUAGE", "1")));
      if (prepare) prepare();
    });
    window->size = {std::stoi(Setting("GALLERY_WIDTH", "450")), std::stoi(Setting("GALLERY_HEIGHT", "800"))};
    // More results than any story here reaches, which keeps interstitials out of the pictures.
    // AdAndRating sets it back to 1 to get one.
    ServerKeyGet::ServerCountInterstitialNotJP.Set(100);
    // A fixed seed makes the random choices that follow repeat from run to run.
    engine::Random::Seed(1);
    Frames(2);
  }

  void Picture(std::string_view name, double secondsToSettle = 1.5) {
    Wait(secondsToSettle);
    Frames(2);
    Screenshot(fmt::format("{}/{}.png", Setting("GALLERY_FOLDER", "."), name));
    // Text that does not fit fails the story, but the picture is already saved and the tour goes
    // on.
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty()) << name;
  }
  // The closer has to take the dialog away, or the story's next tap finds it still open. It need
  // not be a cancel button: a list closes when an option is chosen.
  void PictureOfDialog(std::string_view name, std::string_view opener, std::string_view closer = "CancelButton") {
    Tap(opener);
    Picture(name);
    Tap(closer);
  }
  void Visit(std::string_view button, std::string_view scene) {
    Tap(button);
    WaitForScene(scene);
  }
};

TEST_F(Gallery, DISABLED_TitleAndSettings) {
  Begin();
  Picture("title", 3);
  Tap("HelpButton");
  for (int page = 1; page <= 8; ++page) {
    Picture(fmt::format("help-{}", page));
    if (page < 8) Tap("NextButton");
  }
  Tap("Help/BackButton");
  Wait(1);
  Press(KeyCode::Escape);
  Picture("quit");
  Tap("ExitDialog/CancelButton");
  Visit("PlayButton", "PlayConfig");
  Picture("settings");
  Tap("ToggleIsCustom");
  Picture("settings-custom");
  PictureOfDialog("settings-levels", "DropdownAILevel", "Option6");
  Wheel({0, 0}, -50);
  Picture("settings-end");
}

TEST_F(Gallery, DISABLED_Prompts) {
  // Laid over the options before Begin, because the app is built from them there.
  options.configuration.OverlayFile(options.assetsFolder + "/Server/Samples/config.json");
  Begin();
  // The prompts come one after another in this order, and Escape closes each to let the next
  // appear.
  for (const char* name : {"notice", "update", "campaign"}) {
    Picture(name);
    Press(KeyCode::Escape);
  }
}

TEST_F(Gallery, DISABLED_AGameThatIsWon) {
  constexpr int MiddleGame = 16;
  Begin();
  StartGame({.level = 5});
  Picture("start", 0.3);
  PlaceStones({{7, 7}});
  WaitForTurn();
  Picture("opening");
  PlaceStones({{8, 6}});
  Picture("opening-name", 0.6);

  const auto champion = MakeComputerPlayer(MaxComputerLevel);
  // A reference to the live board, so that each decision below sees the stones placed since.
  const Cells& cells = BoardManager::Instance()->cells;
  // The top level plays the person's side against level 5. Waiting before each count lets the
  // computer answer first, so the count grows by two a pass: from 4 stones, six passes reach 16.
  for (WaitForTurn(); BoardManager::Instance()->GetMoveCount() < MiddleGame; WaitForTurn()) {
    PlaceStones({champion->Decide(cells, cells.SideToMove())});
  }
  PictureOfDialog("undo", "UndoButton");
  PictureOfDialog("resign", "ResignButton");
  // Closed by its video button, which leads straight to the ad in the next picture.
  PictureOfDialog("hint", "HintButton", "VideoButton");
  Picture("ad-rewarded");
  // The button that ends the video only comes after a while.
  Wait(10);
  Tap("RewardedCard/ContinueButton");
  WaitForOutside([&] { return IsShown("Marks/Hint"); });
  Picture("play");

  PlayUntilWon();
  Picture("result", 3);
  Tap("SaveButton");
  Type("First win");
  Picture("save");
  PictureOfDialog("saved", "SaveDialog/ConfirmButton", "SavedDialog/OkButton");
  Tap("BoardButton");
  Picture("result-board");
}

TEST_F(Gallery, DISABLED_TwoPeople) {
  Begin();
  StartGame({.rule = RuleType::Renju, .twoPlayers = true});
  Wait(2);
  PlaceStones({{7, 7}, {7, 8}});
  Picture("praise", 0.2);
  // Black's last stone at (9, 7) would join (7, 7) and (8, 7) in a row and (9, 5) and (9, 6) in a
  // column: a double three, which Renju forbids to Black.
  PlaceStones({{8, 7}, {6, 9}, {9, 6}, {5, 7}, {9, 5}, {6, 5}, {9, 7}});
  Picture("forbidden", 0.5);
  StartGame({.twoPlayers = true, .seconds = 10});
  WaitFor("ResultBar");
  Picture("out-of-time");
}

TEST_F(Gallery, DISABLED_AdAndRating) {
  Begin();
  // With the count already at its limit, a single win is enough to bring the question.
  SecondRateDialog::SecondAppRateCount.Set(SecondRateDialog::ServerSecondRateCountMax);
  ServerKeyGet::ServerCountInterstitialNotJP.Set(1);
  StartGame();
  PlayUntilWon();
  WaitFor("InterstitialCard");
  Picture("ad-interstitial", 10);
  Tap("ContinueButton");
  WaitFor("RateQuestion");
  Picture("rating");
  Tap("RateQuestion/YesButton");
  Picture("rating-store");
}

TEST_F(Gallery, DISABLED_Puzzles) {
  constexpr int Cleared = 17;
  Begin();
  // Stages 1 to 17 are solved. The eighteenth is opened and left unsolved.
  for (int stage = 1; stage <= Cleared + 1; ++stage) {
    StartPuzzle(Difficulty::Easy, stage);
    if (stage > Cleared) break;
    // Varies the solving times between 4 and 26 seconds: stage 1 takes 4 + 7 = 11, and stage 4
    // takes 4 + 28 % 23 = 9.
    Wait(4 + stage * 7 % 23);
    PlaceStones(StageData::PuzzleOf(stage).value().answer);
    WaitFor("ResultStageImageWin");
  }
  Open("StageSelect");
  Wheel({0, 0}, 50);
  Picture("puzzles");
  Visit("Stage5", "Play");
  Picture("puzzle-start", 0.3);
  PlaceStones(StageData::PuzzleOf(5).value().answer);
  Picture("puzzle-solved");
  StartPuzzle(Difficulty::Hard, 1);
  Picture("puzzle", 2);
  PlaceStones({{3, 3}});
  Picture("puzzle-failed");
}

TEST_F(Gallery, DISABLED_SavedGames) {
  Begin();
  Visit("KifuSelectButton", "KifuSelect");
  Picture("saved-games-none");
  // One game serves for all three records, which differ in their headings. The last has an empty
  // name, to show how the list copes with it.
  const std::vector<IntVector2> moves = GameBetween(MaxComputerLevel, 5);
  const int count = static_cast<int>(moves.size());
  KifuSlots::Add(ComposeKifu({"A long fight", 0, 5, 1, 1, count, 0, "03/01/2026 18:42:10", moves}));
  KifuSlots::Add(ComposeKifu({"Sunday with Mio", 1, 0, 1, 0, count, 1, "03/08/2026 10:05:31", moves}));
  KifuSlots::Add(ComposeKifu({"", 0, 8, 0, 2, count, 1, "03/12/2026 21:17:02", moves}));
  // The scene is loaded again because the games were added behind its back.
  Open("KifuSelect");
  Picture("saved-games");
  PictureOfDialog("rename", "Slot0/RenameButton");
  PictureOfDialog("delete", "Slot0/DeleteButton");
  Visit("Slot0/ReplayButton", "KifuPlay");
  // Stops four moves short of the end, so that there is still a game to play on: 40 moves would
  // take 36 taps.
  for (int move = 0; move < count - 4; ++move) Tap("NextButton");
  Tap("GraphButton");
  Picture("replay");
  Visit("PlayOnButton", "Play");
  Picture("play-on", 2);
}

TEST_F(Gallery, DISABLED_Statistics) {
  // The records are stored before any scene exists to read them.
  Begin(StoreTenDaysOfPlay);
  Visit("RecordButton", "Record");
  Picture("statistics-results");
  Tap("AbilitiesTab");
  Picture("statistics");
  Tap("TenDaysTab");
  Picture("statistics-days");
  PictureOfDialog("statistics-reset", "ResetButton");
}

}  // namespace
