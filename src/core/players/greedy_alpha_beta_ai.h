#pragma once

#include <algorithm>
#include <array>

#include "core/players/greedy_ai.h"
#include "core/players/move_list.h"

// The strong player, and the source of hints. It searches the few best-scored moves of each position with
// alpha-beta pruning, then follows forced blocks until the position is quiet. No node allocates.
class GreedyAlphaBetaAI : public GreedyAI {
 public:
  static constexpr int kMaxDepth = 5;

  // The value of a position in which Black can win at once. Only a winning point scores as much.
  static constexpr int GameEndThreshold = 250'000'000;

  // Every point, in a square spiral from a corner in to the centre. Of two equal moves the later is tried first.
  static const std::array<IntVector2, PointCount> EvaluateOrder;

  using GreedyAI::GreedyAI;
  ~GreedyAlphaBetaAI() override { FinishThinking(); }

  // How many plies are searched, and how many moves at each.
  void SetMaxDepth(int maxDepth) { maxDepth_ = std::clamp(maxDepth, 1, kMaxDepth); }
  void SetMaxChild(int maxChild) { maxChild_ = std::max(maxChild, 1); }

 protected:
  // Lists the points of board_ that are worth scoring: here, those that touch a stone.
  virtual void DetermineNextMoves(MoveList& moves);

 private:
  static constexpr int QuiescenceDepth = 5;

  void run(const Cells& cells, CellState color) override;

  // The value of board_ with `color` to move, clamped to the window; Inf when there was no time to look.
  int AlphaBeta(CellState color, int depth, int alpha, int beta);
  int qSearch(CellState color, int depth, int alpha, int beta);

  // These three work on nextMovesBuf_.
  // Lists the moves to search, best first, and returns the best one's score.
  int ComputeValues(CellState color, MoveList& children);
  // How much better the best move of `color` is than its opponent's.
  int EvaluateBoard(CellState color);
  // Lists the points where the opponent would win or make an open four.
  void GenerateTacticalMoves(CellState color, MoveList& blocks);

  // Takes a move as the best so far.
  void SetHintValues(IntVector2 move, int value);

  int maxDepth_ = 3;
  int maxChild_ = 5;
  MoveList nextMovesBuf_;
  std::array<MoveList, kMaxDepth + 1> evalMovesBuf_;  // both by the depth that is left
  std::array<MoveList, QuiescenceDepth + 1> qMovesBuf_;
};
