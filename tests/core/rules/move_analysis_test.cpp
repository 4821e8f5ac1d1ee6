/*
 * Checks the value, the combo flag and the marked stones that a move on the centre earns from its
 * own lines.
 */
#include "core/rules/move_analysis.h"

#include <gtest/gtest.h>

#include "core/positions.h"

namespace {

TEST(MoveAnalysis, ValuesALineAtTwentyStones) {
  const struct {
    const char* row;
    int value;
    bool combo;
  } cases[] = {{"XPX", 24, true},   {"OXPXO", 12, false}, {"X.P.X", 24, false},  {"P", 0, false},
               {"OOOP", 16, false}, {"OOPOO", 24, false}, {"OPXXO", 0, false},   {"OXXPO", 12, false},
               {"XXXP", 36, true},  {"OXXXP", 24, true},  {"XX.P.XX", 24, false}};
  for (const auto& [row, value, combo] : cases) {
    Cells cells = Row(row, CellState::Black);
    // Pads the board to twenty stones, the count these values hold for; a point already taken is
    // refused and simply passed over.
    for (int i = 0; cells.GetMoveCount() < 20; ++i) cells.Move(AllPoints[i], CellState::White);
    EXPECT_EQ(MoveAnalysis::ContinuousStones(cells, Centre, CellState::Black).moveValue, value) << row;
    EXPECT_EQ(MoveAnalysis::CheckCombo(cells, Centre, CellState::Black), combo) << row;
  }
}

TEST(MoveAnalysis, MarksTheStoneOnceAndOnlyWithALine) {
  const auto marked = [](const char* stones) {
    return MoveAnalysis::ContinuousStones(Stones(stones, ""), Centre, CellState::Black).continuousStones;
  };
  // The row 67, 77, 97 counts despite its gap, and so does the column 77 to 79. The centre lies on
  // both but is listed once, and 88 makes only a pair.
  EXPECT_EQ(marked("77#67#97#78#79#88"), Points("67#97#77#78#79"));
  EXPECT_EQ(marked("77#67#78"), Points(""));
}

}  // namespace
