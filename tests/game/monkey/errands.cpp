#include "game/monkey/errands.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/players/levels.h"
#include "core/text/kifu_record.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "screens/kifu/kifu_slots.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "screens/play/puzzle/stage_judge.h"
#include "screens/stages/stage_node.h"

using engine::Scenes;
using Deed = Errand::Deed;
using EventType = engine::WindowEvent::Type;

namespace {

constexpr double Moment = 0.25;

bool IsPuzzle() { return GameManager::StageMode; }
bool IsPlayedOut() { return GameManager::Instance()->resultDescription != GameResultDescription::None; }

bool HasSavedGame() {
  for (int slot = 0; slot < KifuSlots::Count(); ++slot) {
    if (ParseKifu(KifuSlots::Load(slot))) return true;
  }
  return false;
}

// There is nothing to replay until a game has been finished and saved, for which there must be room.
bool LacksGame(const Errand& errand) { return errand.scene == "KifuPlay" && !HasSavedGame(); }
bool NeedsGame(const Errand& errand) {
  return errand.deed == Deed::FinishGame || (LacksGame(errand) && KifuSlots::Count() < KifuSlots::Capacity);
}

// Black tries to win for a while. Whoever else plays anywhere, so that no game takes long.
IntVector2 ChooseMove(Dice& dice) {
  constexpr int LevelWithoutSearch = 4, StonesOfPatience = 24;
  const BoardManager& board = *BoardManager::Instance();
  const Cells& cells = board.cells;
  IntVector2 point = NoMove;
  if (IsPuzzle()) {
    const Puzzle& puzzle = GameManager::Instance()->stageJudge->GetPuzzle();
    const std::size_t ply = cells.GetMoveCount() - puzzle.LayOut().size();
    if (ply < puzzle.answer.size()) point = puzzle.answer[ply];
  } else if (const bool tries = cells.SideToMove() == CellState::Black || AIManager::Instance()->isBlack;
             tries && cells.GetMoveCount() < StonesOfPatience && !dice.OneIn(8)) {
    const auto random = [&](int least, int end) { return least + dice.Below(end - least); };
    point = MakeComputerPlayer(LevelWithoutSearch, random)->Decide(cells, cells.SideToMove());
  }
  while (!board.IsOpen(point)) point = AllPoints[dice.Below(PointCount)];
  return point;
}

// Changes whenever the player gets anywhere.
std::string Whereabouts() {
  const BoardManager* board = BoardManager::Instance();
  return fmt::format("{} {} {}", Scenes::ActiveName(), board ? board->GetMoveCount() : 0, KifuSlots::Count());
}

}  // namespace

bool Guide::IsDone(const Errand& errand) const {
  if (Scenes::ActiveName() != errand.scene || Scenes::IsLoading() || engine::Input::IsBlocked()) return false;
  if (errand.deed == Deed::FinishGame) return IsPlayedOut();
  return errand.deed == Deed::Arrive || player_.IsShown("ResultStageImageWin");
}

void Guide::Advance(const Errand& errand) {
  constexpr int Patience = 4;
  if (engine::Engine::Get().IsPaused()) hands_.Send({EventType::Resume});
  if (engine::Input::PointerHeld()) hands_.Send({EventType::PointerCancel});

  if (engine::Input::IsBlocked() || Step(errand)) {
    stepsInVain_ = 0;
  } else if (++stepsInVain_ >= Patience) {
    stepsInVain_ = Patience / 2;
    ClearTheWay();
  }
  hands_.Wait(Moment);
}

void Guide::Complete(const Errand& errand) {
  // The longest that the game waits for anything is half a minute, for a server that does not answer.
  constexpr double BlockedSeconds = 60;
  constexpr int MostSteps = 1500;

  std::string whereabouts;
  double since = 0;
  for (int step = 0; !IsDone(errand); ++step) {
    if (std::exchange(whereabouts, Whereabouts()) != Whereabouts()) since = engine::Time::Real();
    if (engine::Time::Real() - since > BlockedSeconds)
      throw std::runtime_error(Scenes::ActiveName() + " stays blocked");
    if (step == MostSteps) throw std::runtime_error(fmt::format("found no way to {}", errand.name));
    Advance(errand);
  }
}

bool Guide::Step(const Errand& errand) {
  const std::string scene = Scenes::ActiveName();
  if (scene == "Play") return StepInPlay(errand);

  const bool toGame = NeedsGame(errand);
  const bool toPuzzle = errand.deed == Deed::SolvePuzzle;
  const bool toSavedGames = errand.scene.starts_with("Kifu") && !toGame;
  if (scene == "Title") {
    if (toGame || errand.scene == "PlayConfig") return hands_.Tap("PlayButton");
    if (toPuzzle || errand.scene == "StageSelect") return hands_.Tap("StageSelectButton");
    return hands_.Tap(toSavedGames ? "KifuSelectButton" : "RecordButton");
  }
  if (scene == "PlayConfig" && toGame) return hands_.Tap("StartButton");
  if (scene == "StageSelect" && toPuzzle) return OpenEasyPuzzle();
  if (scene == "KifuSelect" && toSavedGames) {
    const std::string_view button = LacksGame(errand) ? "DeleteButton" : "ReplayButton";
    if (LacksGame(errand) && hands_.Tap("DeleteDialog/ConfirmButton")) return true;
    return hands_.TapAny([&](const engine::Object& object) { return object.name == button; });
  }
  return hands_.Tap("BackButton");
}

bool Guide::StepInPlay(const Errand& errand) {
  const GameManager& game = *GameManager::Instance();
  // The scene has arrived and not started yet.
  if (game.playTime == 0) return true;
  const bool isWanted = IsPuzzle() ? errand.deed == Deed::SolvePuzzle : NeedsGame(errand);
  if (isWanted && game.running) return AIManager::Instance()->IsAITurn() || PlayStone();
  if (isWanted && LacksGame(errand) && TapFirst({"SaveDialog/ConfirmButton", "SaveButton"})) return true;
  // The result follows the last stone after a moment.
  if (!game.running && !IsPuzzle() && game.result == GameResult::None) return true;
  return TapFirst({"ResignDialog/ConfirmButton", "TitleButton", "ModoruButton", "ResignButton"});
}

bool Guide::PlayStone() {
  const BoardManager& board = *BoardManager::Instance();
  if (!player_.CanTap("MoveButton")) return false;
  if (hands_.Tap(*board.board->cells[ChooseMove(dice_)])) return hands_.Tap("MoveButton");
  // The point may lie outside the window of the enlarged board.
  hands_.Tap("ZoomButton");
  hands_.Wait(2 * Moment);
  return true;
}

// An easy one has a single move, so the defender cannot stray from its answer.
bool Guide::OpenEasyPuzzle() {
  if (SceneFlags::NowDifficulty != Difficulty::Easy) return hands_.Tap("EasyTab");
  if (hands_.TapAny([](const engine::Object& object) { return object.Get<StageSelectStartButton>() != nullptr; })) {
    return true;
  }
  // All the tiles in view are locked.
  hands_.Tap("LeftButton");
  hands_.Send({EventType::Wheel, player_.ToPixel({0, 0}), {0, 100}});
  return false;
}

bool Guide::TapFirst(std::initializer_list<std::string_view> paths) {
  return std::ranges::any_of(paths, [&](std::string_view path) { return hands_.Tap(path); });
}

void Guide::ClearTheWay() {
  // These two are meant to leave no way but out of the program, so the player comes back later.
  if (player_.IsShown("DeletionDone") ||
      (player_.IsShown("UpdateDialog") && !player_.IsShown("UpdateDialog/NoButton"))) {
    hands_.Note("starts again");
    Scenes::Load("Title");
  } else if (dice_.OneIn(2) || !hands_.TapAnyControl()) {
    hands_.Note("presses Escape to get on");
    hands_.Send({.type = EventType::Key, .key = engine::KeyCode::Escape});
  }
}
