#pragma once

#include "core/players/ai_base.h"
#include "core/search/move_score.h"
#include "core/search/search_board.h"

// Plays the point with the best MoveScore, looking no further.
class GreedyAI : public AIBase {
 public:
  using AIBase::AIBase;
  ~GreedyAI() override { FinishThinking(); }

 protected:
  void run(const Cells& cells, CellState color) override;

  // Both score an empty point of board_: a stone of the colour by itself, and the point as that side's move.
  MoveScore::Stone EvaluateStone(IntVector2 point, CellState color) {
    return MoveScore::OfStone(board_.CountsAt(point, color), color, board_.Position().GetRule());
  }
  int EvaluateMove(IntVector2 move, CellState color) {
    return MoveScore::OfPoint(move, EvaluateStone(move, color), EvaluateStone(move, Opponent(color)));
  }

  // Takes up the position and scores each of its empty points, row by row.
  std::vector<ValuedMove> EvaluateMoves(const Cells& cells, CellState color);

  static bool CompareKeyValuePair(const ValuedMove& lhs, const ValuedMove& rhs) { return lhs.value < rhs.value; }

  SearchBoard board_;
};
