/*
 * Collects the empty points and rolls for one; a full board leaves the previous move.
 */
#include "core/players/random_ai.h"

void RandomAI::run(const Cells& cells, CellState /*color*/) {
  std::vector<IntVector2> empty;
  for (const IntVector2 point : AllPoints) {
    if (cells[point] == CellState::None) empty.push_back(point);
  }
  if (!empty.empty()) determinedMove_ = empty[xor128_() % empty.size()];
}
