/*
 * Walks the board forwards and backwards through a record. KifuManager::playTurn is the number of
 * its moves that are laid out, and so also the index of the next one. KifuMove and KifuUnMove
 * mirror each other: the stone, the cells, the marker, the colour to move, both value lists and
 * the graph all go one step, and a change to one needs its counterpart in the other.
 */
#include "screens/kifu/record_stepper.h"

#include "screens/kifu/evaluate_graph_manager.h"
#include "screens/kifu/kifu_manager.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/board/chain_calculator.h"
#include "screens/play/board/openings.h"
#include "screens/play/flow/game_manager.h"

namespace {

constexpr float GraphWait = 0.01f;

// Adds the values of the stone that has just been put there. Unlike in play, combos count for nothing.
void Appraise(IntVector2 point) {
  constexpr float WhiteWeight = -1.05f;
  BoardManager& boardManager = *BoardManager::Instance();
  ChainCalculator& chains = *ChainCalculator::Instance();
  // The colour is read from the board, so the stone must have been placed before.
  const CellState color = boardManager.cells[point];
  chains.ContinuousStones(boardManager.cells, point, color, /*isMark=*/false);

  // White's values count against Black's and weigh a little more. A move value of 10 adds 10 for
  // Black, but -10.5 for White, which the cast below cuts to -10.
  const float change = (color == CellState::Black ? 1 : WhiteWeight) * chains.GetMoveValue();
  boardManager.moveValueList.push_back(chains.GetMoveValue());
  // The list needs a starting value before the first move, since each entry builds on the one
  // before.
  BoardManager::situValueList.push_back(BoardManager::situValueList.back() + static_cast<int>(change));
}

}  // namespace

void RecordStepper::KifuMove() {
  KifuManager& record = Record();
  if (KifuManager::playTurn == record.GetKifuCount()) return;
  // With playTurn at 3 this plays the move at index 3 and leaves playTurn at 4.
  const IntVector2 point = record.kifuList[KifuManager::playTurn++];
  Place(point);
  Appraise(point);
  StartRoutine(record.evaluateGraphManager->SetLine(GraphWait));
}

void RecordStepper::KifuUnMove() {
  if (KifuManager::playTurn == 0) return;
  KifuManager& record = Record();
  BoardManager& boardManager = *BoardManager::Instance();
  // The reverse of KifuMove: with playTurn at 4 it first drops to 3, and the move at index 3 comes
  // off.
  boardManager.board->UnsetStone(record.kifuList[--KifuManager::playTurn]);
  boardManager.cells.KifuUndo();
  // The undo has to come first, so that the latest move is the one before the stone just removed.
  boardManager.board->MarkLatestMove(boardManager.cells.GetLatestMove());
  record.isBlackTurn = !record.isBlackTurn;

  boardManager.moveValueList.pop_back();
  BoardManager::situValueList.pop_back();
  StartRoutine(record.evaluateGraphManager->UnSetLine(GraphWait));
}

// Going through single steps keeps the value lists and the graph right, and each step brings the
// loop closer to its end.
void RecordStepper::KifuFirst() {
  while (KifuManager::playTurn > 0) KifuUnMove();
}

void RecordStepper::KifuLast() {
  while (KifuManager::playTurn < Record().GetKifuCount()) KifuMove();
}

void RecordStepper::SetAfterMode() {
  // An ordinary game starts with an empty board.
  if (!GameManager::AfterMode && !GameManager::KifuMode) return;
  BoardManager& boardManager = *BoardManager::Instance();
  // playTurn already counts these moves and must not change, which is why KifuMove is not used
  // here. It may not exceed the length of the list.
  for (const IntVector2 point : std::span(Record().kifuList).first(KifuManager::playTurn)) {
    // A take-back can reopen the third move, and the opening is then named by the second.
    if (boardManager.GetMoveCount() == 1) boardManager.isDirect = point == Openings::Direct;
    Place(point);
    boardManager.moveLog.push_back(point);
    // The replay can step back over these stones. A continued game's situation bar starts level.
    if (!GameManager::AfterMode) Appraise(point);
  }
}

KifuManager& RecordStepper::Record() const { return *Owner().Get<KifuManager>(); }

void RecordStepper::Place(IntVector2 point) const {
  BoardManager& boardManager = *BoardManager::Instance();
  bool& isBlackTurn = Record().isBlackTurn;
  // SetStone gets the colour whose turn it was, and the turn passes to the other in the same step.
  boardManager.SetStone(point, std::exchange(isBlackTurn, !isBlackTurn));
  boardManager.board->MarkLatestMove(point);
}
