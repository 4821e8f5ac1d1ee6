/*
 * Loads the position into board_, scores its empty points for the mover and picks the highest.
 */
#include "core/players/greedy_ai.h"

#include <algorithm>

void GreedyAI::run(const Cells& cells, CellState color) {
  const std::vector<ValuedMove> moves = EvaluateMoves(cells, color);
  // Of equal scores the first in AllPoints order wins. A full board leaves determinedMove_ as it
  // was.
  if (!moves.empty()) determinedMove_ = std::ranges::max_element(moves, CompareKeyValuePair)->move;
}

std::vector<ValuedMove> GreedyAI::EvaluateMoves(const Cells& cells, CellState color) {
  board_ = SearchBoard(cells);
  std::vector<ValuedMove> moves;
  for (const IntVector2 point : AllPoints) {
    if (cells[point] == CellState::None) moves.push_back({point, EvaluateMove(point, color)});
  }
  return moves;
}
