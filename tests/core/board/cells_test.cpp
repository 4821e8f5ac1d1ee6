/*
 * Exercises the board's move log from both ends: what it refuses to place, how far it can be taken
 * back, and how it prints. Most cases start from a single Black stone in the centre.
 */
#include "core/board/cells.h"

#include <gmock/gmock.h>

#include "core/positions.h"

namespace {

using enum CellState;

TEST(Cells, RefusesWhatCannotBePlaced) {
  Cells cells = Stones("77", "");
  EXPECT_FALSE(cells.Move(Centre, White));
  EXPECT_FALSE(cells.Move({0, 0}, None));
  EXPECT_FALSE(cells.Move(NoMove, White));
  EXPECT_FALSE(cells.Move(BoardSize, 0, White));
  EXPECT_EQ(cells[Centre], Black);
  EXPECT_THAT(cells.GetMoveLog(), testing::ElementsAre(Centre));
  EXPECT_EQ(cells.GetSpecificMove(1), NoMove);
}

TEST(Cells, EachPlyKeepsItsOwnCounts) {
  Cells cells = Stones("77", "");
  cells.SetChainCount(ChainPattern::Three, 1);

  cells.Move({0, 0}, White);
  cells.AddChainCount(ChainPattern::Three, 2);
  // KifuUndo steps back but keeps the counts of the ply it leaves, so playing that ply again finds
  // the 2 added above. Undo discards them, and the same move then starts from 0.
  cells.KifuUndo();
  EXPECT_EQ(cells.GetChainCount(ChainPattern::Three), 1);

  cells.Move({0, 0}, White);
  EXPECT_EQ(cells.GetChainCount(ChainPattern::Three), 2);
  cells.Undo();
  cells.Move({0, 0}, White);
  EXPECT_EQ(cells.GetChainCount(ChainPattern::Three), 0);
}

TEST(Cells, TakesBackNoFurtherThanTheEmptyBoard) {
  Cells cells = Stones("77", "");
  cells.Undo();
  cells.Undo();
  cells.KifuUndo();
  EXPECT_EQ(cells.GetMoveCount(), 0);
  EXPECT_EQ(cells[Centre], None);
  EXPECT_EQ(cells.GetLatestMove(), NoMove);
}

TEST(Cells, ShowsTheTopRowFirst) {
  const Cells cells = Stones("0E", "E0");
  // Black's 0E is x 0, y 14 and opens the first printed row; White's E0 is x 14, y 0 and closes
  // the last one.
  EXPECT_THAT(cells.Show(), testing::StartsWith(" - A B C D E F G H I J K L M N O\n100000000000000\n0"));
  EXPECT_THAT(cells.Show(), testing::EndsWith("\n000000000000002\n"));
  EXPECT_THAT(cells.DebugShow(), testing::EndsWith("\n + + + + + + + + + + + + + + x\n"));
}

}  // namespace
