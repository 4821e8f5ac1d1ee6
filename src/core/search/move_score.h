#pragma once

#include <algorithm>

#include "core/board/grid.h"
#include "core/rules/rule.h"

// How good one move looks, without searching. Every computer player that judges at all ranks moves by this.
namespace MoveScore {

inline constexpr int Win = 100'000'000;
inline constexpr int Forbidden = -100'000'000;
inline constexpr int UnstoppableFour = 1'000'000;
inline constexpr int DoubleThree = 100'000;

// What a stone on some point would be worth to its own side, and what it is worth to the other side to prevent it.
struct Stone {
  int own = 0;
  int denied = 0;
};

constexpr Stone OfStone(ChainCounts counts, CellState color, const Rule& rule) {
  using enum ChainPattern;
  const int twos = counts[Two];
  const Stone quiet{1000 * (twos + counts[SleepThree]), 5 * twos};
  if (!counts.Has(Three, SleepFour, Four, Five, OverSix)) return quiet;

  const int threes = counts[Three];
  const int fours = counts[SleepFour];
  if (rule.Wins(counts, color)) return {Win, Win};
  if (rule.Forbids(counts, color)) return {Forbidden, Forbidden};
  if (counts.Has(Four) || fours > 1 || (fours > 0 && threes > 0)) return {UnstoppableFour, UnstoppableFour};
  if (threes > 1) return {DoubleThree, DoubleThree};

  // At most one threat is left. Spending it is worth little unless it builds a two on the way.
  const int threats = threes + fours;
  return {quiet.own + threats * (twos > 0 ? 1100 : 100), quiet.denied + threats * 1000};
}

// A bonus of 16 at the centre, down to 2 in the corners.
constexpr Grid<int> InitEvaluateValueOfBoard() {
  const auto distance = [](int a, int b) { return std::max(a - b, b - a); };
  Grid<int> bonus;
  for (const IntVector2 p : AllPoints) bonus[p] = BoardSize + 1 - distance(p.x, Centre.x) - distance(p.y, Centre.y);
  return bonus;
}
inline constexpr Grid<int> EvaluateValueOfBoard = InitEvaluateValueOfBoard();

// The score of a point for the side whose stone there would be `mine`.
constexpr int OfPoint(IntVector2 point, Stone mine, Stone theirs) {
  // A win is no less a win on a point that the opponent could not have taken.
  const int denied = mine.own == Win ? std::max(theirs.denied, 0) : theirs.denied;
  return 3 * mine.own + 2 * denied + EvaluateValueOfBoard[point];
}

}  // namespace MoveScore
