/*
 * Plays the game for the tests by way of its own screens: settings go into the stores, the Play
 * scene is opened, and stones are placed by tapping a point and then the move button. WaitForTurn
 * underlies the placing and both play-to-the-end loops, which return once the matching result
 * image shows.
 */
#include "core/players/levels.h"
#include "game/game_test.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "state/settings_holders.h"

namespace {

bool IsRunning() { return GameManager::Instance()->running; }

// The open point that is furthest from doing any good: every other one, from the lower left corner on.
IntVector2 IdleMove() {
  const BoardManager& board = *BoardManager::Instance();
  // Below three stones parity is ignored. After that x + y must be even, so neighbours in a row or
  // column are not both taken.
  const bool anyWillDo = board.GetMoveCount() < 3;
  return *std::ranges::find_if(
      AllPoints, [&](IntVector2 point) { return board.IsOpen(point) && (anyWillDo || (point.x + point.y) % 2 == 0); });
}

}  // namespace

void Game::StartGame(const GameSetup& setup) {
  if (!app_) Launch();
  SceneFlags::StageMode = false;
  SaveData::CPULevel.Set(setup.level);
  SaveData::Rule.Set(static_cast<int>(setup.rule));
  SaveData::Player.Set(setup.twoPlayers);
  SaveData::Teban.Set(!setup.computerIsBlack);
  SaveData::WaitTime.Set(setup.seconds);
  Open("Play");
  WaitUntil(IsRunning);
}

void Game::StartPuzzle(Difficulty difficulty, int stage) {
  if (!app_) Launch();
  SceneFlags::StageMode = true;
  SceneFlags::NowDifficulty = difficulty;
  SceneFlags::StageNumber = stage;
  Open("Play");
  // A puzzle is ready once its stones are laid out.
  WaitUntil([] { return BoardManager::Instance()->GetMoveCount() > 0; });
}

void Game::TapPoint(IntVector2 point) { Tap(*BoardManager::Instance()->board->cells[point]); }

void Game::WaitForTurn() {
  // The game's clock must not race ahead of the thread that searches.
  const auto isThinking = [] { return AIManager::Instance()->IsThinking(); };
  // A finished game counts as ready too, so callers look at IsRunning again.
  const auto isReady = [&] { return !IsRunning() || (!AIManager::Instance()->IsAITurn() && !IsShown("MoveCover")); };
  while (!isReady()) {
    WaitForOutside([&] { return !isThinking(); });
    WaitUntil([&] { return isReady() || isThinking(); });
  }
}

// Waits before a stone, not after it: on return the computer's answer may still be pending.
void Game::PlaceStones(const std::vector<IntVector2>& points) {
  for (const IntVector2 point : points) {
    WaitForTurn();
    TapPoint(point);
    Tap("MoveButton");
  }
}

void Game::PlayUntilWon() {
  const auto champion = MakeComputerPlayer(MaxComputerLevel);
  for (WaitForTurn(); IsRunning(); WaitForTurn()) {
    const Cells& cells = BoardManager::Instance()->cells;
    PlaceStones({champion->Decide(cells, cells.SideToMove())});
  }
  WaitFor("ResultImageWin");
}

void Game::PlayUntilLost() {
  for (WaitForTurn(); IsRunning(); WaitForTurn()) PlaceStones({IdleMove()});
  WaitFor("ResultImageLose");
}
