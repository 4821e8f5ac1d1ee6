/*
 * Finds what a stone makes by trying further stones on the board. A four is a line that one trial
 * stone completes, a three one that a trial stone turns into a four, and a two one that a trial
 * stone turns into a three. A gap may also be forbidden to Black, which runs the same shape tests
 * again from the trial stone. Trial stones nest on the one position, so each Move that succeeds
 * needs its Undo.
 */
#include "core/rules/board_util.h"

#include <algorithm>

namespace BoardUtil {
namespace {

constexpr int WinningLength = 5;

bool Holds(const Cells& cells, IntVector2 point, CellState color) { return IsOnBoard(point) && cells[point] == color; }

// How many stones of the colour follow `start` without a break, up to `limit`.
int CountOnward(const Cells& cells, IntVector2 start, IntVector2 step, CellState color, int limit = edgeLength) {
  int count = 0;
  while (count < limit && Holds(cells, start + step * (count + 1), color)) ++count;
  return count;
}

// How many of the two points that end the run through `start` are empty and pass `test` with a stone on them.
// Stops counting at `enough`.
template <typename Test>
int CountGaps(Cells& cells, IntVector2 start, Direction dir, CellState color, int enough, Test test) {
  int count = 0;
  for (const int side : Sides) {
    const IntVector2 step = Step(dir) * side;
    // `distance` is one past the run. After five own stones on this side the gap lies beyond the
    // reach of the walk, and a refused Move has placed nothing, so neither case may reach Undo.
    const int distance = CountOnward(cells, start, step, color) + 1;
    const IntVector2 gap = start + step * distance;
    if (distance > edgeLength || !cells.Move(gap, color)) continue;
    if (test(gap)) ++count;
    cells.Undo();
    if (count == enough) break;
  }
  return count;
}

// Whether the line, with one gap filled, is what `pattern` promised.
bool HasGrown(Cells& cells, IntVector2 start, Direction dir, CellState color, ChainPattern pattern) {
  // A Two goes through CheckThree and CheckFour to CountSleepFour, so up to three trial stones
  // stand at once, not counting those of a forbidden check.
  switch (pattern) {
    case ChainPattern::Two: return CheckThree(cells, start, dir, color);
    case ChainPattern::SleepThree: return CountSleepFour(cells, start, dir, color) > 0;
    case ChainPattern::Three: return CheckFour(cells, start, dir, color);
    default: return false;
  }
}

}  // namespace

// Only straight and diagonal rays count: a stone a knight's move away is missed even at width 2.
bool HasAdjacentStone(const Cells& cells, IntVector2 pos, int width) {
  for (int distance = 1; distance <= width; ++distance) {
    for (const int side : Sides) {
      for (const Direction dir : Directions) {
        const IntVector2 point = pos + Step(dir) * (side * distance);
        if (IsOnBoard(point) && cells[point] != CellState::None) return true;
      }
    }
  }
  return false;
}

std::vector<IntVector2> EmptyPointsNearStones(const Cells& cells, int width) {
  std::vector<IntVector2> points;
  for (const IntVector2 point : AllPoints) {
    if (cells[point] == CellState::None && HasAdjacentStone(cells, point, width)) points.push_back(point);
  }
  return points;
}

int CountContinuousStones(const Cells& cells, IntVector2 start, Direction dir, CellState color) {
  return CountOnward(cells, start, Step(dir) * -1, color) + 1 + CountOnward(cells, start, Step(dir), color);
}

Line ComputeContinuousStonesLine(const Cells& cells, IntVector2 pos, CellState color, Direction dir) {
  // The walk may cross the whole board here instead of five steps, so a long run is not cut short.
  const auto end = [&](IntVector2 step) { return pos + step * CountOnward(cells, pos, step, color, BoardSize); };
  const IntVector2 first = end(Step(dir) * -1);
  const IntVector2 last = end(Step(dir));
  // A diagonal may fall as x rises, so only y is sorted.
  return {first.x, last.x, std::min(first.y, last.y), std::max(first.y, last.y), dir};
}

bool CheckFive(const Cells& cells, IntVector2 start, Direction dir, CellState color) {
  return CountContinuousStones(cells, start, dir, color) == WinningLength;
}

bool CheckOverSix(const Cells& cells, IntVector2 start, Direction dir, CellState color) {
  return CountContinuousStones(cells, start, dir, color) > WinningLength;
}

int CountSleepFour(Cells& cells, IntVector2 start, Direction dir, CellState color) {
  return CountGaps(cells, start, dir, color, 2, [&](IntVector2) {
    // The trial stone extends the run, so measuring through `start` again is enough. With stones
    // at 3, 4, 5 and 7, filling 6 makes five and counts; filling 2 makes only four and does not.
    const int length = CountContinuousStones(cells, start, dir, color);
    return length == WinningLength || (length > WinningLength && cells.GetRule().OverlineWins(color));
  });
}

bool CheckFour(Cells& cells, IntVector2 start, Direction dir, CellState color) {
  return CountContinuousStones(cells, start, dir, color) == WinningLength - 1 &&
         CountSleepFour(cells, start, dir, color) == 2;
}

bool CheckThree(Cells& cells, IntVector2 start, Direction dir, CellState color) {
  return CheckChain(cells, start, dir, color, ChainPattern::Three);
}

bool CheckSleepThree(Cells& cells, IntVector2 start, Direction dir, CellState color) {
  return CheckChain(cells, start, dir, color, ChainPattern::SleepThree);
}

bool CheckTwo(Cells& cells, IntVector2 start, Direction dir, CellState color) {
  return CheckChain(cells, start, dir, color, ChainPattern::Two);
}

bool CheckChain(Cells& cells, IntVector2 start, Direction dir, CellState color, ChainPattern chainPattern) {
  const auto serves = [&](IntVector2 gap) {
    if (!HasGrown(cells, start, dir, color, chainPattern)) return false;
    // The gap is judged only once the line has grown, and by recounting, as the trial stone
    // already stands there. The recount may fill further gaps and come back here; each level adds
    // a stone, so it ends.
    const bool questioned = color == CellState::Black && cells.GetRule().Restricts(color);
    return !questioned || !CheckForbiddenMove(cells, gap, color, true);
  };
  return CountGaps(cells, start, dir, color, 1, serves) > 0;
}

LineShape ComputeShape(Cells& cells, IntVector2 start, Direction dir, CellState color, ChainPattern lowestLevel) {
  using enum LineShape;
  const int length = CountContinuousStones(cells, start, dir, color);
  if (length == WinningLength) return Five;
  if (lowestLevel == ChainPattern::Five) return None;
  if (length > WinningLength) return OverSix;
  if (lowestLevel == ChainPattern::OverSix) return None;
  // One count serves both kinds of four. Stones at 2, 4, 5, 6 and 8, seen from 5, are completed at
  // 3 and at 7, but the run is only 3 long, so the line is TwoSleepFours.
  const int completions = CountSleepFour(cells, start, dir, color);
  if (length == WinningLength - 1 && completions == 2) return Four;
  if (lowestLevel == ChainPattern::Four) return None;
  if (completions > 0) return completions == 1 ? SleepFour : TwoSleepFours;
  if (lowestLevel == ChainPattern::SleepFour) return None;
  if (CheckThree(cells, start, dir, color)) return Three;
  if (lowestLevel == ChainPattern::Three) return None;
  if (CheckSleepThree(cells, start, dir, color)) return SleepThree;
  if (lowestLevel == ChainPattern::SleepThree) return None;
  return CheckTwo(cells, start, dir, color) ? Two : None;
}

void ComputeChains(Cells& cells, CellState color, IntVector2 pos, ChainPattern lowestLevel) {
  if (cells[pos] == CellState::None) return;
  // The trial stones are gone again by the time the counts are stored, so these land on the ply
  // that was current on entry.
  cells.SetChainCounts(CountLines([&](Direction dir) { return ComputeShape(cells, pos, dir, color, lowestLevel); }));
}

ForbiddenPattern ComputeForbiddenMove(Cells& cells, IntVector2 pos, CellState color, bool reculculation) {
  if (color == CellState::White && cells.GetRule().type != RuleType::Custom) return ForbiddenPattern::None;

  const bool isTrial = !reculculation && cells.Move(pos, color);
  // Judge reads nothing weaker than a Three, so the lower rungs are not tried.
  if (reculculation || isTrial) ComputeChains(cells, color, pos, ChainPattern::Three);
  // The verdict comes before Undo because the counts belong to the trial ply.
  const ForbiddenPattern verdict = cells.GetRule().Judge(cells.GetChainCounts(), color);
  if (isTrial) cells.Undo();
  return verdict;
}

bool CheckForbiddenMove(Cells& cells, IntVector2 pos, CellState color, bool reculculation) {
  return ComputeForbiddenMove(cells, pos, color, reculculation) != ForbiddenPattern::None;
}

}  // namespace BoardUtil
