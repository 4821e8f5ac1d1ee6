#pragma once

#include <vector>

#include "core/board/cells.h"
#include "core/board/direction.h"
#include "core/rules/line_shape.h"

// The rules of the game, found by walking the board cell by cell under the position's own rule. This is the
// definition of every pattern; SearchBoard gives the same answers fast enough to search with.
//
// The caller places the stone at `start` or `pos` first. A function that takes a mutable position tries stones
// on it and takes them back.
namespace BoardUtil {

inline constexpr int kHeight = BoardSize;
inline constexpr int kWidth = BoardSize;
inline constexpr int numDirection = Directions.size();

// How far a line is walked on each side of a stone.
inline constexpr int edgeLength = 5;

constexpr bool CheckInBoard(IntVector2 coordinate) { return IsOnBoard(coordinate); }
constexpr bool CheckInBoard(int xi, int yi) { return IsOnBoard({xi, yi}); }

// Whether a stone of either colour stands within `width` steps along one of the eight rays.
bool HasAdjacentStone(const Cells& cells, IntVector2 pos, int width);

// The empty points that have such a stone, row by row.
std::vector<IntVector2> EmptyPointsNearStones(const Cells& cells, int width);

// The length of the run through `start`, which counts as `color` whatever stands there.
int CountContinuousStones(const Cells& cells, IntVector2 start, Direction dir, CellState color);

// The extent of the run through `pos`.
Line ComputeContinuousStonesLine(const Cells& cells, IntVector2 pos, CellState color, Direction dir);

bool CheckFive(const Cells& cells, IntVector2 start, Direction dir, CellState color);
bool CheckOverSix(const Cells& cells, IntVector2 start, Direction dir, CellState color);

// How many points of the line would win: 0, 1 or 2.
int CountSleepFour(Cells& cells, IntVector2 start, Direction dir, CellState color);

bool CheckFour(Cells& cells, IntVector2 start, Direction dir, CellState color);
bool CheckThree(Cells& cells, IntVector2 start, Direction dir, CellState color);
bool CheckSleepThree(Cells& cells, IntVector2 start, Direction dir, CellState color);
bool CheckTwo(Cells& cells, IntVector2 start, Direction dir, CellState color);

// Whether a stone in the first gap on either side grows the line as a Two, SleepThree or Three must.
// Black cannot count on a gap that is forbidden to it; White's gaps are never questioned.
bool CheckChain(Cells& cells, IntVector2 start, Direction dir, CellState color, ChainPattern chainPattern);

// The strongest shape of one line. The ladder is Five, OverSix, Four, SleepFour, Three, SleepThree, Two, and
// `lowestLevel` is the last rung tried.
LineShape ComputeShape(Cells& cells, IntVector2 start, Direction dir, CellState color,
                       ChainPattern lowestLevel = ChainPattern::Two);

// Counts the shapes of the stone's four lines into the current ply of `cells`. A five ends the count, and an
// empty `pos` leaves it alone.
void ComputeChains(Cells& cells, CellState color, IntVector2 pos, ChainPattern lowestLevel = ChainPattern::Two);

// With `reculculation`, the stone stands at `pos` and is counted afresh. Without it, an empty `pos` is tried
// out, and an occupied one is judged by the counts that the current ply already holds.
ForbiddenPattern ComputeForbiddenMove(Cells& cells, IntVector2 pos, CellState color, bool reculculation = false);
bool CheckForbiddenMove(Cells& cells, IntVector2 pos, CellState color, bool reculculation = false);

}  // namespace BoardUtil
