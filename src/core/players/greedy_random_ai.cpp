/*
 * Ranks the scored points best first and rolls for one of the leading candidateWidth_; a roll past
 * the end of a short list takes its last move.
 */
#include "core/players/greedy_random_ai.h"

void GreedyRandomAI::run(const Cells& cells, CellState color) {
  std::vector<ValuedMove> moves = EvaluateMoves(cells, color);
  if (moves.empty()) return;
  std::ranges::stable_sort(moves, CompareKeyValuePair);
  std::ranges::reverse(moves);
  determinedMove_ = moves[std::min<std::size_t>(xor128_() % candidateWidth_, moves.size() - 1)].move;
  EndSecondStep();
}
