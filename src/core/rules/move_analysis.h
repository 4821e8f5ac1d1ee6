#pragma once

#include <array>
#include <vector>

#include "core/board/cells.h"
#include "core/board/direction.h"

// What one line through a stone looks like to a player. More lenient than the rules: each side may have a gap.
struct LineWalk {
  // The own stones that line up with the stone, which is not among them. Never just one.
  std::vector<IntVector2> stones;
  int oppositeCount = 0;  // opponent's stones in the runs that touch the stone
  bool sleep = false;     // an opponent's stone was met
  bool skip = false;      // both neighbours are empty

  bool IsAttack() const { return stones.size() == 2 || stones.size() == 3; }
  bool IsDefence() const { return oppositeCount == 3 || oppositeCount == 4; }
};

// Describes the stone just placed at `start` for the screen: danger marks, situation value, statuses and combos.
struct MoveAnalysis {
  std::array<LineWalk, Directions.size()> lines;
  std::vector<IntVector2> continuousStones;  // those of every line and, unless there are none, the stone itself
  int moveValue = 0;

  // The whole analysis.
  static MoveAnalysis ContinuousStones(const Cells& cells, IntVector2 start, CellState color);

  static LineWalk CountStonesInDir(const Cells& cells, IntVector2 start, CellState color, Direction dir);

  // The worth of one line. Blocking is worth less as the board fills, and building more.
  static int CalculateMoveValue(const LineWalk& line, const Cells& cells);

  // Whether the stone makes a four, or an open three in which it touches another stone.
  static bool CheckCombo(const Cells& cells, IntVector2 start, CellState color);
};
