/*
 * Lists the empty points around the stones, from the latest stone back to the first, so that when
 * MaxNeighborhoods cuts the list short it is the oldest stones that lose their surroundings.
 */
#include "core/players/greedy_alpha_beta_bn_ai.h"

void GreedyAlphaBetaBNAI::DetermineNextMoves(MoveList& moves) {
  const Cells& cells = board_.Position();
  moves.Clear();
  for (int number = cells.GetMoveCount() - 1; number >= 0; --number) {
    for (const Direction dir : Directions) {
      for (const int side : Sides) {
        for (int distance = 1; distance <= SearchWidth; ++distance) {
          const IntVector2 point = cells.GetSpecificMove(number) + Step(dir) * (side * distance);
          if (IsOnBoard(point) && cells[point] == CellState::None) moves.Add(point);
          if (moves.Size() == MaxNeighborhoods) return;
        }
      }
    }
  }
}
