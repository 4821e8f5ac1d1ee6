#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "screens/play/board/openings.h"

// The moves of a game that fills the board. Pairs of each colour, shifted from row to row, make no five.
inline std::vector<IntVector2> DrawnGame() {
  std::array<std::vector<IntVector2>, 2> sides{{{Centre, {6, 7}}, {Openings::Direct}}};
  for (const IntVector2 point : AllPoints) {
    auto& side = sides[(point.x + 2 * point.y) / 2 % 2];
    if (std::ranges::find(side, point) == side.end()) side.push_back(point);
  }
  std::vector<IntVector2> moves(PointCount);
  for (int ply = 0; ply < PointCount; ++ply) moves[ply] = sides[ply % 2][ply / 2];
  return moves;
}
