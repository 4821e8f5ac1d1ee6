/*
 * Pins down how a single line is named and which points the rules forbid. Most cases put the stone
 * in question on the centre, either drawn as a row or listed as points. The colour and the rule
 * change the outcome, so the same stones are often tried under several of each.
 */
#include "core/rules/board_util.h"

#include <gtest/gtest.h>

#include "core/positions.h"

namespace {

using BoardUtil::ComputeForbiddenMove;
constexpr CellState Black = CellState::Black;
constexpr CellState White = CellState::White;

LineShape ShapeOfRow(Cells cells) { return BoardUtil::ComputeShape(cells, Centre, Direction::Horizon, cells[Centre]); }

TEST(BoardUtil, NamesTheShapeOfALine) {
  using enum LineShape;
  // Points beyond a picture are empty, so an O is needed wherever a side is to be closed. In
  // X.XPX.X the stones stand at x 4, 6, 7, 8 and 10: filling 5 makes 4 to 8 and filling 9 makes 6
  // to 10, two fours in one line.
  const std::pair<const char*, LineShape> cases[] = {
      {"PXXXX", Five},         {"PXXXXX", OverSix},      {".PXXX.", Four},   {"OPXXX.", SleepFour},
      {"PX.XX", SleepFour},    {".PXXX.X", SleepFour},   {"OPXXXO", None},   {"X.XPX.X", TwoSleepFours},
      {"..PXX..", Three},      {".P.XX.", Three},        {"O.PXX..", Three}, {"OPXX..", SleepThree},
      {"O.PXX.O", SleepThree}, {"P.X.X", SleepThree},    {"P..X", Two},      {"O.PX..O", None},
      {"P...X", None},         {"X..PXX..X", SleepThree}};
  for (const auto& [row, shape] : cases) EXPECT_EQ(ShapeOfRow(Row(row, Black)), shape) << row;
}

TEST(BoardUtil, OnlyWhiteUnderRenjuIsCompletedByAnOverline) {
  // The four covers x 7 to 10 with another stone at 12. Filling 6 makes five, but filling 11 makes
  // six, which counts only for White under Renju; the others have one way to finish and so a
  // SleepFour.
  EXPECT_EQ(ShapeOfRow(Row(".PXXX.X", White, Renju)), LineShape::Four);
  EXPECT_EQ(ShapeOfRow(Row(".PXXX.X", Black, Renju)), LineShape::SleepFour);
  EXPECT_EQ(ShapeOfRow(Row(".PXXX.X", White, AllForbidden)), LineShape::SleepFour);
}

TEST(BoardUtil, AForbiddenGapMakesNoThreeForBlack) {
  // The split three's only gap, 87, would also make a four up its column.
  constexpr auto Shape = "77#97#A7#88#89#8A";
  EXPECT_EQ(ShapeOfRow(Stones(Shape, "")), LineShape::Three);
  // A stone on 87 would make fours from 77 to A7 and from 87 to 8A, a double four, so Renju bars
  // Black from the point that the three needs.
  EXPECT_EQ(ShapeOfRow(Stones(Shape, "", Renju)), LineShape::SleepThree);
  EXPECT_EQ(ShapeOfRow(Stones("", Shape, AllForbidden)), LineShape::Three);
}

TEST(BoardUtil, ForbidsByRuleAndColour) {
  using enum ForbiddenPattern;
  constexpr auto TwoThrees = "57#67#75#76";
  // The added stones fill the diagonal from 44 to 99, six long once the centre is played.
  constexpr auto TwoThreesAndAnOverline = "57#67#75#76#44#55#66#88#99";
  constexpr Rule WhiteOverlineOnly{.type = RuleType::Custom, .white = {.overline = true}};
  constexpr Rule FlagsWithoutCustom{.black = {true, true, true}};
  // Two rules show here: flags count only when the type is Custom, and where several patterns
  // meet, Renju names the overline but AllForbidden the double three.
  const struct {
    const char* stones;
    CellState color;
    Rule rule;
    ForbiddenPattern expected;
  } cases[] = {
      {TwoThrees, Black, Renju, DoubleThree},
      {TwoThrees, White, Renju, None},
      {TwoThrees, Black, FlagsWithoutCustom, None},
      {TwoThrees, White, AllForbidden, DoubleThree},
      {"47#67#87#A7", Black, Renju, DoubleFour},
      {TwoThreesAndAnOverline, Black, Renju, OverSix},
      {TwoThreesAndAnOverline, White, AllForbidden, DoubleThree},
      {TwoThreesAndAnOverline, White, WhiteOverlineOnly, OverSix},
      {TwoThreesAndAnOverline, Black, WhiteOverlineOnly, None},
  };
  for (const auto& [stones, color, rule, expected] : cases) {
    Cells cells = color == Black ? Stones(stones, "", rule) : Stones("", stones, rule);
    EXPECT_EQ(ComputeForbiddenMove(cells, Centre, color), expected) << stones;
    // The trial stone and its counts must be gone again, as callers ask about points they may not
    // play.
    EXPECT_EQ(cells[Centre], CellState::None);
    EXPECT_EQ(cells.GetChainCounts(), ChainCounts());
  }
}

TEST(BoardUtil, AFiveBesideAnOverlineWinsHoweverTheBoardIsTurned) {
  for (const Direction five : Directions) {
    // Both orders of each pair are tried, so the five must win whether the walk over directions
    // meets it before or after the overline.
    for (const Direction overline : Directions) {
      if (five == overline) continue;
      Cells cells(Renju);
      for (const int offset : {-2, -1, 1, 2}) cells.Move(Centre + Step(five) * offset, Black);
      for (const int offset : {-2, -1, 1, 2, 3}) cells.Move(Centre + Step(overline) * offset, Black);
      EXPECT_EQ(ComputeForbiddenMove(cells, Centre, Black), ForbiddenPattern::None);
    }
  }
}

TEST(BoardUtil, FindsTheEndsOfARun) {
  const Cells cells = Stones("06#15#24#33#42#51#60", "");
  // A Line holds the x range and then the y range, each from low to high. The run from (0, 6) to
  // (6, 0) is therefore 0, 6, 0, 6, and the direction tells which diagonal it is.
  EXPECT_EQ(BoardUtil::ComputeContinuousStonesLine(cells, Point("06"), Black, Direction::LowerRight),
            (Line{0, 6, 0, 6, Direction::LowerRight}));
  EXPECT_EQ(BoardUtil::ComputeContinuousStonesLine(cells, Point("24"), Black, Direction::Vertical),
            (Line{2, 2, 4, 4, Direction::Vertical}));
}

}  // namespace
