/*
 * Puts the computer players through openings, forced wins, full boards, short clocks and threads.
 * Decide returns a move directly, while ComputeMove may leave a search running that IsThinking
 * reports on and Await waits for. ValuesForHint then holds the moves the last search valued, with
 * values from Black's side. The alpha-beta player is also held against PlainSearch, move for move
 * and value for value.
 */
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "core/plain_search.h"
#include "core/players/greedy_alpha_beta_bn_ai.h"
#include "core/players/greedy_random_ai.h"
#include "core/players/levels.h"
#include "core/players/random_ai.h"
#include "core/players/stage_ai.h"
#include "core/positions.h"

namespace {

using testing::ElementsAre;
constexpr CellState Black = CellState::Black;
constexpr CellState White = CellState::White;

// Ten stones laid in turn, so Black is to move.
const Cells MiddleGame(Points("77#88#67#87#68#59#76#6A#96#65"));

void Await(const AIBase& player) {
  while (player.IsThinking()) std::this_thread::yield();
}

// A board with no five on it, and nothing empty but `holes`.
Cells CrowdedBoard(std::string_view holes) {
  const std::vector<IntVector2> empty = Points(holes);
  Cells cells;
  for (const IntVector2 p : AllPoints) {
    // Colours go in pairs along a row and flip from one row to the next, so no line in any
    // direction holds more than two of a colour.
    if (std::ranges::count(empty, p) == 0) cells.Move(p, ColorOf((p.x / 2 + p.y) % 2 == 0));
  }
  return cells;
}

TEST(Players, OpenAtOnceAndOnEveryAllowedPoint) {
  const auto choices = [](const char* moves) {
    const Cells cells(Points(moves));
    const auto player = MakeComputerPlayer(MaxComputerLevel);
    std::set<IntVector2> chosen;
    // At most thirteen points are allowed in these openings, so 200 tries make missing one very
    // unlikely. The set also sorts them, by x and then y, which is the order of the expected
    // texts.
    for (int i = 0; i < 200; ++i) {
      player->ComputeMove(cells, cells.SideToMove());
      // An opening move is there as soon as ComputeMove returns, so nothing has to be awaited.
      EXPECT_FALSE(player->IsThinking());
      EXPECT_TRUE(player->isSecondStepEnded());
      EXPECT_EQ(player->isThirdStepEnded(), cells.GetMoveCount() > 0);
      chosen.insert(player->GetDeterminedMove());
    }
    return ComposeMoves(std::vector(chosen.begin(), chosen.end()));
  };
  EXPECT_EQ(choices(""), "77");
  EXPECT_EQ(choices("77"), "78#88");
  EXPECT_EQ(choices("77#78"), "75#76#79#85#86#87#88#89#95#96#97#98#99");
  EXPECT_EQ(choices("77#88"), "65#66#75#76#85#86#87#95#96#97#98#99");
}

TEST(Players, RandomAICountsEmptyPointsByItsDice) {
  // The first two rolls are 252,977,563,114 and 646,616,338,854.
  RandomAI player;
  // The first roll leaves 4 when divided by five, and EE is the fifth hole. The second leaves 2
  // when divided by four, and 01 is the third hole counting row by row from the bottom: 00, 10,
  // 01, 11.
  EXPECT_EQ(player.Decide(CrowdedBoard("00#10#01#11#EE"), Black), Point("EE"));
  EXPECT_EQ(player.Decide(CrowdedBoard("00#10#01#11"), Black), Point("01"));
}

TEST(Players, TakeAWinOnAPointForbiddenToTheOpponent) {
  // White's five at 77 would be Black's double three, and Black has a four of its own.
  const Cells cells = Stones("75#76#55#66#27#0C#1C#2C#3C", "37#47#57#67", Renju);
  EXPECT_EQ(GreedyAI().Decide(cells, White), Centre);
  // The same shape as a game played in turn, without Black's four on row C; nine stones make it
  // White's move.
  EXPECT_EQ(GreedyAlphaBetaBNAI().Decide(Cells(Points("75#37#76#47#55#57#66#67#27"), Renju), White), Centre);
  for (int level = 4; level <= MaxComputerLevel; ++level) {
    EXPECT_EQ(MakeComputerPlayer(level)->Decide(cells, White), Centre) << "level " << level;
  }
  const auto hints = MakeHintPlayer();
  hints->Decide(cells, White);
  // White's win is worth 250,000,000 to White and so is negative here.
  EXPECT_THAT(hints->ValuesForHint(), ElementsAre(ValuedMove{Centre, -250'000'000}));
}

TEST(Players, ABoardThatFillsDuringTheSearchIsADraw) {
  const auto player = MakeHintPlayer();
  // One, two and three holes give both colours the move and let the search run into the full board
  // at different depths. Every line of play is worth 0, so no later move beats the first and one
  // hint remains.
  for (const char* holes : {"00", "00#EE", "00#0E#EE"}) {
    const Cells cells = CrowdedBoard(holes);
    const IntVector2 move = player->Decide(cells, cells.SideToMove());
    EXPECT_THAT(Points(holes), testing::Contains(move));
    EXPECT_THAT(player->ValuesForHint(), ElementsAre(ValuedMove{move, 0}));
  }
}

TEST(Players, TheNeighbourhoodPlayerSeesOnlyAroundTheLatestStones) {
  const Cells cells = Stones("00#10#20#30", "77#BB#3B");
  // Black wins at once with 40, but that corner lies far from the latest stones, 77, BB and 3B.
  // The full search finds it; the neighbourhood player answers higher up the board.
  EXPECT_EQ(GreedyAlphaBetaAI().Decide(cells, Black), Point("40"));
  EXPECT_GT(GreedyAlphaBetaBNAI().Decide(cells, Black).y, 4);
}

TEST(Players, WithOneSecondLeftKeepTheirLastMove) {
  const auto player = MakeComputerPlayer(MaxComputerLevel);
  player->SetSecondsLeft(2);
  const IntVector2 last = player->Decide(MiddleGame, Black);
  EXPECT_FALSE(player->ValuesForHint().empty());

  player->SetSecondsLeft(1);
  // A quite different board, so a move equal to the last one can only have been carried over. The
  // hints are emptied, as nothing was searched.
  EXPECT_EQ(player->Decide(Stones("00#01", "10#11"), Black), last);
  EXPECT_TRUE(player->ValuesForHint().empty());
  EXPECT_TRUE(player->isSecondStepEnded());
}

// Runs out of time on reaching a given node.
class HurriedPlayer final : public GreedyAlphaBetaAI {
 public:
  explicit HurriedPlayer(int nodes) : nodesLeft_(nodes) {}

 private:
  void DetermineNextMoves(MoveList& moves) override {
    // The clock is changed before the base class handles the node, so this very node already meets
    // it at one second.
    if (--nodesLeft_ == 0) SetSecondsLeft(1);
    GreedyAlphaBetaAI::DetermineNextMoves(moves);
  }

  int nodesLeft_;
};

TEST(Players, AMoveCutOffByTheClockDoesNotPassForAWin) {
  // Stopping at each of the first 39 nodes cuts the search in many different places. A branch left
  // half done must not hand its infinite window bound up as a value.
  for (int nodes = 1; nodes < 40; ++nodes) {
    for (const CellState color : Colors) {
      HurriedPlayer player(nodes);
      player.Decide(MiddleGame, color);
      for (const ValuedMove& hint : player.ValuesForHint()) EXPECT_LT(std::abs(hint.value), AIBase::Inf);
    }
  }
}

TEST(Players, SearchAsThePlainWalkDoes) {
  const auto player = MakeComputerPlayer(6);
  int seed = 0;
  for (const Rule& rule : {FreeStyle, Renju, AllForbidden}) {
    const std::vector<Cells> game = PlayedGame(rule, ++seed, 40);
    // At least seven positions, so that taking every third one compares three or more.
    ASSERT_GT(game.size(), 6U);
    for (std::size_t i = 0; i < game.size(); i += 3) {
      player->Decide(game[i], game[i].SideToMove());
      // Level 6 has to match depth 4 and width 3. The whole list is compared, so the order in
      // which moves became best must agree too, ties included.
      EXPECT_EQ(player->ValuesForHint(), PlainSearch(game[i], 4, 3).Run()) << ComposeMoves(game[i].GetMoveLog());
    }
  }
}

TEST(PlayerThread, WorksOnItsOwnCopy) {
  for (const int level : {4, MaxComputerLevel}) {
    const auto player = MakeComputerPlayer(level);
    auto cells = std::make_unique<Cells>(MiddleGame);
    player->ComputeMove(*cells, Black);
    EXPECT_TRUE(player->isFirstStepEnded());
    // The board is wiped and then freed while the search may still be running; a player that kept
    // a reference would read changed or dead memory.
    cells->Init();
    cells.reset();
    player->SetSecondsLeft(100);
    Await(*player);
    EXPECT_EQ(player->GetDeterminedMove(), MakeComputerPlayer(level)->Decide(MiddleGame, Black));
    EXPECT_TRUE(player->isSecondStepEnded());
    EXPECT_FALSE(player->isThirdStepEnded());
  }
}

TEST(PlayerThread, ANewQuestionReplacesTheOld) {
  GreedyAlphaBetaAI player;
  // Greatest depth and every point as a child make the first search far too long to finish by
  // itself, so the second question has to cut it short.
  player.SetMaxDepth(GreedyAlphaBetaAI::kMaxDepth);
  player.SetMaxChild(PointCount);
  player.ComputeMove(MiddleGame, Black);
  player.ComputeMove(Stones("00#10#20#30", "77"), Black);
  Await(player);
  EXPECT_THAT(player.ValuesForHint(), ElementsAre(ValuedMove{Point("40"), 250'000'000}));
}

// The sanitizers judge this: each player goes while its search is under way.
template <typename... Players>
void AbandonSearches() {
  // The whole fold is one full expression, so the temporaries live to its semicolon: all the
  // players named are started first and are then destroyed in reverse order.
  for (int i = 0; i < 20; ++i) (std::make_unique<Players>()->ComputeMove(MiddleGame, Black), ...);
}

TEST(PlayerThread, EveryPlayerCanBeDestroyedWhileItThinks) {
  AbandonSearches<RandomAI, GreedyAI, GreedyRandomAI, GreedyAlphaBetaAI, GreedyAlphaBetaBNAI, StageAI>();
}

}  // namespace
