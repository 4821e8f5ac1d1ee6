/*
 * Stores one analysis at a time, which the getters serve until the next stone or preview replaces
 * it. For a played stone, each analysed line may also credit a status to BoardManager and a turn
 * to the person's abilities. That reads the current turn, so it must run before the sides change.
 */
#include "screens/play/board/chain_calculator.h"

#include "core/rules/board_util.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"

void ChainCalculator::ContinuousStones(const Cells& cells, IntVector2 start, CellState color, bool isMark) {
  analysis_ = MoveAnalysis::ContinuousStones(cells, start, color);
  if (isMark || GameManager::KifuMode) return;
  for (const LineWalk& line : analysis_.lines) AddStatus(line);
}

void ChainCalculator::AddStatus(const LineWalk& line) {
  GameManager& game = *GameManager::Instance();
  BoardManager& boardManager = *BoardManager::Instance();
  const auto earn = [&](MoveStatus status, int& turns) {
    if (game.isBlackTurn != AIManager::Instance()->isBlack) ++turns;
    // The status is listed once but the turns are counted by line: two attacking lines add 2.
    if (!boardManager.CheckMoveStatusContain(status)) boardManager.AddMoveStatus(status);
  };
  if (line.IsDefence()) earn(MoveStatus::Defence, game.abilities.defenceTurns);
  if (line.IsAttack()) earn(MoveStatus::Attack, game.abilities.attackTurns);
}

void ChainCalculator::UpdateForbiddenMove(Cells& cells, IntVector2 pos, CellState color, bool reculculation) {
  // The shorter list sets the limit, so labels without a scene text keep their defaults.
  for (size_t i = 0; i < std::min(forbiddenList.size(), forbiddenPatternStr.size()); ++i) {
    forbiddenPatternStr[i] = forbiddenList[i]->text;
  }
  const ForbiddenPattern pattern = BoardUtil::ComputeForbiddenMove(cells, pos, color, reculculation);
  if (pattern != ForbiddenPattern::None) forbidden_ = forbiddenPatternStr[static_cast<size_t>(pattern)];
}
