/*
 * A point sent to Move(point) passes the opening and forbidden-move gates before the position
 * changes, then the stone is placed, searched for a win, appraised, judged if it belongs to a
 * puzzle, and the turn passes on. The board's picture, the position, the log, the combo streaks
 * and the value lists grow stone by stone, and Unmove shrinks them again. The order matters: the
 * steps before the handover read the turn as still the mover's. An ending clears the running flag
 * first and only then reports its result from a routine.
 */
#include "screens/play/board/board_manager.h"

#include "core/rules/board_util.h"
#include "framework/base/debug.h"
#include "screens/play/board/chain_calculator.h"
#include "screens/play/board/effect_renderer.h"
#include "screens/play/board/openings.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "screens/play/flow/time_manager.h"
#include "screens/play/hints/hint_manager.h"
#include "screens/play/hud/play_hud.h"
#include "screens/play/puzzle/stage_judge.h"
#include "state/settings_holders.h"

using engine::Routine;

namespace {

// Counts the stones already on the board when the third is about to be played: 3 - 1 = 2.
constexpr int ThirdStone = Openings::StoneCount - 1;

GameManager& Game() { return *GameManager::Instance(); }
bool IsPersonsTurn() { return Game().running && !AIManager::Instance()->IsAITurn(); }

// These three displays are off in puzzles; elsewhere each is on while its settings holder answers
// false.
bool ShowsDanger() { return !GameManager::StageMode && !SupportConfigHolder::Instance()->IsSupportShow(); }
bool ShowsSituation() { return !GameManager::StageMode && !SituationConfigHolder::Instance()->IsSituationShow(); }
bool ShowsStatuses() { return !GameManager::StageMode && !StatusConfigHolder::Instance()->IsStatusShow(); }

// White's stones weigh a little more, to make up for moving second.
int SituationChange(int moveValue, CellState color, int comboCount) {
  constexpr float ComboBonus = 0.02f, WhiteWeight = -1.1f;
  const float weight = color == CellState::Black ? 1 : WhiteWeight;
  // Positive moves the balance towards Black, negative towards White. A White stone worth 100 with
  // a combo count of 2 gives 1.04 * -110 = -114.4, which the cast cuts to -114.
  return static_cast<int>((1 + ComboBonus * comboCount) * (weight * moveValue));
}

// Flips the side, so calling it again flips it back; that is why a move and its undoing can share
// it.
void ChangeSides() {
  TimeManager::Instance()->ChangeTurn();
  Game().isBlackTurn = !Game().isBlackTurn;
}

}  // namespace

void BoardManager::OnStart() { cells = Cells(CurrentRule()); }

// Turning jukeiOffer off frees the third stone alone: the first is still bound to the centre and
// the second to its two places.
bool BoardManager::OpeningAllows(int moveCount, IntVector2 point) const {
  return Openings::Allows(moveCount, point) || (moveCount == ThirdStone && !jukeiOffer);
}

bool BoardManager::IsOpen(IntVector2 point) const {
  return IsOnBoard(point) && cells[point] == CellState::None && OpeningAllows(GetMoveCount(), point);
}

// Tests the 5 by 5 square around the centre whatever jukeiOffer says, unlike OpeningAllows.
bool BoardManager::isJukeiArea(IntVector2 point) { return Openings::Allows(ThirdStone, point); }

bool BoardManager::CheckMoveStatusContain(MoveStatus ms) const {
  return std::ranges::find(moveStatuses_, ms) != moveStatuses_.end();
}

// The picture and the position must take the stone together. The turn, the log and the streaks are
// left to the caller.
void BoardManager::SetStone(IntVector2 point, bool isBlack) {
  board->SetStone(point, isBlack);
  cells.Move(point, ColorOf(isBlack));
}

void BoardManager::Move() {
  // An empty board needs no cursor, since the first stone goes to the centre anyway.
  if (!IsPersonsTurn() || (!markCoordinate_ && GetMoveCount() > 0)) return;
  Move(markCoordinate_.value_or(Centre));
  HintManager::Instance()->HideHints();
}

void BoardManager::Move(IntVector2 point) {
  if (!Game().running || !IsOnBoard(point)) return;
  // Must come before IsOpen, which accepts only the centre on an empty board and would refuse a
  // first stone aimed elsewhere.
  if (GetMoveCount() == 0) point = Centre;
  const CellState color = ColorOf(Game().isBlackTurn);
  // IsOpen goes first, so the forbidden patterns are only worked out for an empty point on the
  // board.
  if (!IsOpen(point) || RefuseForbidden(point, color)) return;

  // Runs before PlaceStone because it tells the stones apart by how many stood before them: 1 for
  // the second, 2 for the third.
  SetJukei(point);
  PlaceStone(point, color);
  // A winning stone stops here: it is not appraised, and the turn never leaves the winner.
  if (FindVictory(point, color)) return;
  const int comboCount = Appraise(point, color);
  if (GameManager::StageMode) Game().stageJudge->JudgeMove(cells, point, color);
  HandOverTurn(point, comboCount);
}

// Returns true when the move must not be played, having kept the pattern's label for GetForbidden
// and shown it on the HUD. Colours that the rule leaves unrestricted skip the pattern search.
bool BoardManager::RefuseForbidden(IntVector2 point, CellState color) {
  if (!cells.GetRule().Restricts(color)) return false;
  const ForbiddenPattern pattern = BoardUtil::ComputeForbiddenMove(cells, point, color);
  if (pattern == ForbiddenPattern::None) return false;
  forbidden_ = ChainCalculator::Instance()->forbiddenPatternStr[static_cast<size_t>(pattern)];
  Game().hud->SetForbiddentext(forbidden_, pattern);
  Debug::Log("禁手");
  return true;
}

void BoardManager::SetJukei(IntVector2 point) {
  // Set anew by each second stone, so an opening replayed after an undo is keyed by its new shape.
  if (GetMoveCount() == 1) isDirect = point == Openings::Direct;
  if (GetMoveCount() != ThirdStone) return;
  if (const std::optional<int> key = Openings::KeyOf(isDirect, point)) {
    jukei = *key;
    Game().ShowJukei(jukei);
  }
}

void BoardManager::PlaceStone(IntVector2 point, CellState color) {
  SetStone(point, color == CellState::Black);
  BoardUtil::ComputeChains(cells, color, point);
  board->MarkLatestMove(point);
  // Includes the count of three, from which the opening binds no stone, so the board hears that
  // too.
  if (GetMoveCount() <= Openings::StoneCount) board->MarkUnmovablePoints(GetMoveCount());
  if (!GameManager::StageMode) moveLog.push_back(point);
}

bool BoardManager::FindVictory(IntVector2 point, CellState color) {
  const bool isBlack = color == CellState::Black;
  for (const Direction di : Directions) {
    // Five is tested before the overline in each direction, and the first hit returns, so a stone
    // that wins in two directions starts a single ending.
    if (BoardUtil::CheckFive(cells, point, di, color)) {
      EndGame(VictoryByFive(isBlack, di));
      return true;
    }
    if (cells.GetRule().OverlineWins(color) && BoardUtil::CheckOverSix(cells, point, di, color)) {
      EndGame(VictoryByOverSix(isBlack, di));
      return true;
    }
  }
  return false;
}

// Works out what the stone is worth and shows it. Returns the mover's combo count.
int BoardManager::Appraise(IntVector2 point, CellState color) {
  ComboStreak& combo = combos_[GetColorIndex(color)];
  if (isComboActive) combo.Add(MoveAnalysis::CheckCombo(cells, point, color));

  // Has to precede ContinuousStones, which adds this stone's statuses to the list; clearing later
  // would lose them.
  ClearMoveStatus();
  ChainCalculator& chains = *ChainCalculator::Instance();
  chains.ContinuousStones(cells, point, color, /*isMark=*/false);
  if (ShowsDanger()) board->TeachDanger(/*after=*/true);
  if (ShowsSituation()) {
    moveValueList.push_back(chains.GetMoveValue());
    // The list starts with 0, so back() has a value even for the first stone. A Black 50 and then
    // a White 40, without combos, give 0, 50, 6.
    situValueList.push_back(situValueList.back() + SituationChange(chains.GetMoveValue(), color, combo.Count()));
    Game().hud->SituationTextSet(situValueList.back());
  }
  return combo.Count();
}

void BoardManager::HandOverTurn(IntVector2 point, int comboCount) {
  constexpr float OpeningPause = 2;
  ++Game().abilities.playTurn;
  ChangeSides();
  HintManager::Instance()->HideHints();
  // Checked after the win search, so a stone that fills the board and makes five wins instead of
  // drawing.
  if (cells.IsFull()) return EndGame(Draw());

  if (ShowsStatuses()) StartRoutine(Game().EffectMove(moveStatuses_, point, comboCount));
  // These 2 seconds outlast the 1.4 that AIManager may wait at the same stone count.
  if (GetMoveCount() == Openings::StoneCount) StartRoutine(GameManager::PauseTimeManagerForSeconds(OpeningPause));
}

void BoardManager::EndGame(Routine ending) {
  Game().hud->UnShowSituation();
  // Cleared at once rather than after the wait, so that no move, mark or undo gets in before the
  // result appears.
  Game().running = false;
  StartRoutine(std::move(ending));
}

Routine BoardManager::VictoryByFive(bool isBlackTurn, Direction di) {
  return Victory(isBlackTurn, di, GameResultDescription::Five);
}

Routine BoardManager::VictoryByOverSix(bool isBlackTurn, Direction di) {
  return Victory(isBlackTurn, di, GameResultDescription::OverSix);
}

Routine BoardManager::Victory(bool isBlackTurn, Direction di, GameResultDescription description) {
  EffectRenderer::Instance()->RenderChainEffect(
      BoardUtil::ComputeContinuousStonesLine(cells, cells.GetLatestMove(), ColorOf(isBlackTurn), di));
  co_await engine::Seconds(victoryWaitTime);
  Game().GameOver(WinOf(isBlackTurn), description);
}

Routine BoardManager::Draw() const {
  co_await engine::Seconds(victoryWaitTime);
  Game().GameOver(GameResult::Draw, GameResultDescription::Draw);
}

Routine BoardManager::VictoryByForbiddenMove() {
  Game().GameOver(GameResult::WhiteWin, GameResultDescription::ForbiddenMove);
  // Makes this a routine like the other endings, although it waits for nothing.
  co_return;
}

void BoardManager::Mark(IntVector2 point) {
  if (!Game().running || !IsOnBoard(point)) return;
  board->Mark(point);
  markCoordinate_ = point;
  // The cursor has already moved by now: a person may aim during the computer's turn, but gets no
  // preview.
  if (!ShowsDanger() || !IsPersonsTurn()) return;

  const CellState color = ColorOf(Game().isBlackTurn);
  // Tries the stone in the position only, not on the drawn board. Each path past this line must
  // reach cells.Undo, and the paths that return here have placed nothing to take back.
  if (BoardUtil::CheckForbiddenMove(cells, point, color) || !cells.Move(point, color)) return;
  ChainCalculator::Instance()->ContinuousStones(cells, point, color, /*isMark=*/true);
  board->TeachDanger(/*after=*/false);
  cells.Undo();
}

void BoardManager::Undo() {
  if (!IsPersonsTurn()) return;
  // Against the computer, its reply and the person's own stone both go, which leaves the turn with
  // the person.
  const int plies = EnemyConfigHolder::Instance()->PlayWithPlayer() ? 1 : 2;
  for (int i = 0; i < plies; ++i) {
    if (GetMoveCount() == 0) return;
    Unmove();
  }
  if (GetMoveCount() < Openings::StoneCount) board->MarkUnmovablePoints(GetMoveCount());
  HintManager::Instance()->HideHints();
}

void BoardManager::Unmove() {
  board->UnsetStone(cells.GetLatestMove());
  // The cursor gave way to this stone, and is where the confirm button would play again.
  if (markCoordinate_ == cells.GetLatestMove()) board->SetMarkActive(true);
  cells.Undo();
  board->MarkLatestMove(cells.GetLatestMove());
  ChangeSides();
  if (!moveLog.empty()) moveLog.pop_back();
  // After ChangeSides the turn belongs to whoever played the removed stone, so this shortens the
  // right streak.
  combos_[GetColorIndex(ColorOf(Game().isBlackTurn))].Undo();

  // The stones that a continued game starts with have no values.
  if (!ShowsSituation() || moveValueList.empty()) return;
  moveValueList.pop_back();
  // The list is one longer than moveValueList, so its starting 0 survives and back() below stays
  // valid.
  situValueList.pop_back();
  Game().hud->SituationTextSet(situValueList.back());
}

void BoardManager::StageInit() {
  constexpr float Moment = 0.01f;
  if (GameManager::StageMode && GameManager::Instance()) StartRoutine(StageInitSet(Moment));
}

Routine BoardManager::StageInitSet(float wait) {
  co_await engine::Seconds(wait);
  // The judge is initialised before ApplyStageState asks it for the puzzle.
  Game().stageJudge->StageModeInitialize();
  ApplyStageState();
}

void BoardManager::ApplyStageState() {
  const Puzzle& puzzle = Game().stageJudge->GetPuzzle();
  // SetStone rather than Move: a laid-out stone is not checked, logged or appraised, and does not
  // pass the turn.
  for (const IntVector2 point : puzzle.LayOut()) SetStone(point, puzzle.stones[point] == CellState::Black);
  board->MarkUnmovablePoints(GetMoveCount());
}
