/*
 * Reads the lines through a stone and turns them into marks and a score. Both sides of a line are
 * walked into one shared LineWalk, so the second side sees what the first one met. The worth of
 * the finished line then has two parts, one for the opponent's stones it blocks and one for the
 * own stones it joins.
 */
#include "core/rules/move_analysis.h"

#include <algorithm>

#include "core/rules/board_util.h"

namespace {

// How far each stone on the board tilts the worth of a line from blocking to building.
constexpr double TiltPerStone = 0.01;

int BlockingWorth(const LineWalk& line) {
  switch (line.oppositeCount) {
    case 4: return 30;
    case 3: return 20;
    default: return 0;
  }
}

int BuildingWorth(const LineWalk& line) {
  // The placed stone is not in `stones`, so three of them mean a four.
  switch (line.stones.size()) {
    case 4: return 20;
    case 3: return line.sleep ? 20 : 30;
    case 2: return line.sleep ? 10 : 20;
    default: return 0;
  }
}

void WalkSide(const Cells& cells, IntVector2 start, CellState color, IntVector2 step, LineWalk& line) {
  // Read before the loop, so only the second side walked can find an opponent behind it.
  const bool blockedBehind = line.oppositeCount > 0;
  bool gapSeen = false;
  bool opponentSeen = false;
  for (int distance = 1; distance <= BoardUtil::edgeLength; ++distance) {
    const IntVector2 point = start + step * distance;
    if (!IsOnBoard(point)) return;

    if (cells[point] == color) {
      if (opponentSeen) return;
      line.stones.push_back(point);
    } else if (cells[point] == CellState::None) {
      if (gapSeen) return;
      gapSeen = true;
    } else {
      // A stone that touches the opponent behind it and meets the opponent ahead has no line to speak of.
      if (blockedBehind) line.stones.clear();
      line.sleep = true;
      if (!gapSeen) {
        // With no gap and no opponent before this point, only own stones lie between, so this
        // stone does not touch `start` and is not counted.
        const bool closesOwnRun = distance > 1 && !opponentSeen;
        if (closesOwnRun) return;
        ++line.oppositeCount;
      }
      opponentSeen = true;
    }
  }
}

}  // namespace

MoveAnalysis MoveAnalysis::ContinuousStones(const Cells& cells, IntVector2 start, CellState color) {
  MoveAnalysis analysis;
  std::vector<IntVector2>& marked = analysis.continuousStones;
  for (const Direction dir : Directions) {
    const LineWalk& line = analysis.lines[static_cast<int>(dir)] = CountStonesInDir(cells, start, color, dir);
    const bool isFirstLine = marked.empty() && !line.stones.empty();
    marked.insert(marked.end(), line.stones.begin(), line.stones.end());
    // Added with the first line that has stones, so `start` is marked once however many lines
    // cross it.
    if (isFirstLine) marked.push_back(start);
    analysis.moveValue += CalculateMoveValue(line, cells);
  }
  return analysis;
}

LineWalk MoveAnalysis::CountStonesInDir(const Cells& cells, IntVector2 start, CellState color, Direction dir) {
  LineWalk line;
  for (const int side : Sides) WalkSide(cells, start, color, Step(dir) * side, line);
  // Cleared only after both sides are walked, as one stone on each side makes two.
  if (line.stones.size() == 1) line.stones.clear();
  line.skip = std::ranges::all_of(Sides, [&](int side) {
    const IntVector2 neighbour = start + Step(dir) * side;
    return IsOnBoard(neighbour) && cells[neighbour] == CellState::None;
  });
  return line;
}

int MoveAnalysis::CalculateMoveValue(const LineWalk& line, const Cells& cells) {
  const double tilt = TiltPerStone * cells.GetMoveCount();
  // Each part is cut to a whole number on its own. At 50 stones a blocking worth of 30 gives 15
  // and a building worth of 30 gives 45.
  return static_cast<int>((1 - tilt) * BlockingWorth(line)) + static_cast<int>((1 + tilt) * BuildingWorth(line));
}

bool MoveAnalysis::CheckCombo(const Cells& cells, IntVector2 start, CellState color) {
  return std::ranges::any_of(Directions, [&](Direction dir) {
    const LineWalk line = CountStonesInDir(cells, start, color, dir);
    // Three stones pass even when the line sleeps.
    return line.stones.size() == 3 || (line.stones.size() == 2 && !line.sleep && !line.skip);
  });
}
