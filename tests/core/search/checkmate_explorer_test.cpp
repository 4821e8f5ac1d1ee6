/*
 * Tests the search for forced wins and the stage defender that answers threats. Both work to a
 * limit in plies, and having no result is an ordinary answer: NoWin from the explorer, NoMove from
 * the defender.
 */
#include "core/search/checkmate_explorer.h"

#include <gtest/gtest.h>

#include "core/players/stage_ai.h"
#include "core/positions.h"

namespace {

constexpr CellState Black = CellState::Black;

TEST(CheckmateExplorer, AnOpenFourAloneIsNeitherAWinNorAThreat) {
  const struct {
    const char* stones;
    bool won;
    // The rows are a double three, a double four, a lone open three and a lone open four.
    bool threat;
  } cases[] = {{"77#57#67#75#76", true, true},
               {"77#47#67#87#A7", true, true},
               {"77#57#67", false, true},
               {"77#47#57#67", false, false}};
  for (const auto& [stones, won, threat] : cases) {
    Cells cells = Stones(stones, "");
    EXPECT_EQ(CheckmateExplorer::IsWonState(cells, Black, Centre), won) << stones;
    EXPECT_EQ(CheckmateExplorer::IsThreatMove(cells, Black, Centre), threat) << stones;
  }
}

TEST(CheckmateExplorer, TheDefendersOwnThreatCancelsAWin) {
  constexpr auto FourThree = "47#57#67#75#76";
  CheckmateExplorer explorer;
  // With 37 closed, 77 makes a four along the row and a three up the column, a win in one ply.
  // White's extra three on row D then spoils it.
  EXPECT_EQ(explorer.Explore(Stones(FourThree, "37#66#58"), Black, 1), 1);
  EXPECT_EQ(explorer.GetProcedure(), Points("77"));
  EXPECT_EQ(explorer.Explore(Stones(FourThree, "37#66#58#5D#6D#7D"), Black, 1), CheckmateExplorer::NoWin);
}

TEST(CheckmateExplorer, GivesUpWhenStopped) {
  const Cells cells(Points("65#55#75#86#66#87#77#68"));
  CheckmateExplorer explorer;
  EXPECT_EQ(explorer.Explore(cells, Black, 5), 5);
  // The same search has just succeeded, so only the stop requested beforehand can explain NoWin.
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(explorer.Explore(cells, Black, 5, 1, stop.get_token()), CheckmateExplorer::NoWin);
}

TEST(StageAI, TakesTheFirstBlockOnItsLastTurnAndHasNoMoveWithoutAThreat) {
  StageAI defender;
  defender.SetDepthMax(2);
  EXPECT_EQ(defender.Decide(Stones("76#77#78", "00#01"), CellState::White), Point("75"));
  EXPECT_EQ(defender.Decide(Stones("76#77", "00"), CellState::White), NoMove);
  // The threat is the one blocked above; only the smaller depth leaves the defender without a
  // move.
  defender.SetDepthMax(1);
  EXPECT_EQ(defender.Decide(Stones("76#77#78", "00#01"), CellState::White), NoMove);
}

}  // namespace
