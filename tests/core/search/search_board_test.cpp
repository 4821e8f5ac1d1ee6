/*
 * Compares the incrementally kept SearchBoard with counts worked out afresh by BoardUtil, after
 * long random runs of moves and take-backs under several rules. Whatever the board keeps between
 * moves must match at every empty point, for both colours.
 */
#include "core/search/search_board.h"

#include <gtest/gtest.h>

#include "core/positions.h"

namespace {

void ExpectAgreesWithThePlainWalk(SearchBoard& board) {
  Cells cells = board.Position();
  for (const IntVector2 point : AllPoints) {
    const bool isEmpty = cells[point] == CellState::None;
    for (int width = 1; width <= SearchBoard::MaxWidth; ++width) {
      ASSERT_EQ(board.IsNearStone(point, width), isEmpty && BoardUtil::HasAdjacentStone(cells, point, width));
    }
    for (const CellState color : Colors) {
      // A taken point refuses the stone, so counts are compared on empty points alone.
      if (!cells.Move(point, color)) continue;
      BoardUtil::ComputeChains(cells, color, point);
      ASSERT_EQ(board.CountsAt(point, color), cells.GetChainCounts()) << ComposeMove(point) << '\n'
                                                                      << cells.DebugShow();
      cells.Undo();
    }
  }
}

class SearchBoardUnderRule : public testing::TestWithParam<Rule> {};

// One colour far outnumbers the other on some boards: that is where overlines and chains of forbidden gaps are.
TEST_P(SearchBoardUnderRule, CountsAsThePlainWalkDoesThroughMovesAndTakeBacks) {
  SeededRandom random(1);
  for (const int blackPercent : {95, 90, 80, 70, 60, 50, 50, 30, 10}) {
    SearchBoard board{Cells(GetParam())};
    for (int step = 1; step <= 300; ++step) {
      const IntVector2 point = AllPoints[random(0, PointCount)];
      if (board.Position()[point] == CellState::None) {
        board.Move(point, ColorOf(random(0, 100) < blackPercent));
      } else if (random(0, 4) == 0) {
        // Reached only on an occupied point, so there is always a stone to take back. About one
        // such hit in four does so, which lets the board fill up while still mixing in take-backs.
        board.Undo();
      }
      if (step % 10 == 0) {
        // An ASSERT in a helper leaves only the helper; this wrapper ends the test as well,
        // instead of repeating the failure at each later step.
        ASSERT_NO_FATAL_FAILURE(ExpectAgreesWithThePlainWalk(board));
      }
    }
  }
}

// The last three rules turn on one ban each, so a fault in one pattern is not hidden behind
// another.
INSTANTIATE_TEST_SUITE_P(, SearchBoardUnderRule,
                         testing::Values(FreeStyle, Renju, AllForbidden,
                                         Rule{.type = RuleType::Custom, .black = {.doubleThree = true}},
                                         Rule{.type = RuleType::Custom, .black = {.doubleFour = true}},
                                         Rule{.type = RuleType::Custom, .black = {.overline = true}}));

}  // namespace
