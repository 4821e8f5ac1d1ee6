/*
 * Times the computer player's search against a plain one, the filling of the shape tables, and one
 * attempt at a puzzle. The comparison runs both searches on the same sampled positions and wants
 * identical move values, so it checks the result as well as the speed. The positions and the
 * player are made before the loop and serve all its iterations.
 */
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/plain_search.h"
#include "core/positions.h"
#include "core/puzzles/puzzle_maker.h"
#include "core/search/shape_table.h"

namespace {

// These have to match what the player searches at its top level, or the values compared below
// would differ.
constexpr int TopDepth = 5;
constexpr int TopChildren = 4;

// Every fifth position of a dozen games.
std::vector<Cells> SamplePositions(const Rule& rule) {
  std::vector<Cells> sample;
  for (int seed = 0; seed < 12; ++seed) {
    const std::vector<Cells> game = PlayedGame(rule, seed, 70);
    // The start shifts with the seed, so that the games aren't all cut at the same move counts:
    // seed 7 gives positions 2, 7, 12 and so on.
    for (std::size_t i = seed % 5; i < game.size(); i += 5) sample.push_back(game[i]);
  }
  return sample;
}

template <typename Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The two searches take turns on each position, so that whatever else the machine does slows both alike.
void TopLevelAgainstPlainWalk(benchmark::State& state, const Rule& rule) {
  const std::vector<Cells> positions = SamplePositions(rule);
  const auto player = MakeComputerPlayer(MaxComputerLevel);
  double plain = 0;
  double fast = 0;
  for ([[maybe_unused]] auto iteration : state) {
    for (const Cells& cells : positions) {
      std::vector<ValuedMove> expected;
      plain += Milliseconds([&] { expected = PlainSearch(cells, TopDepth, TopChildren).Run(); });
      fast += Milliseconds([&] { player->Decide(cells, cells.SideToMove()); });
      // The values belong to the decision just made, so they are read after Decide, and outside
      // both timers.
      if (player->ValuesForHint() != expected) state.SkipWithError("the two searches disagree");
    }
  }
  // Both sums cover every position of every iteration, so this makes the counters a mean per
  // decision. A ratio above 1 means that the player is faster than the plain walk.
  const auto decisions = static_cast<double>(state.iterations() * positions.size());
  state.counters["plain_ms"] = plain / decisions;
  state.counters["fast_ms"] = fast / decisions;
  state.counters["ratio"] = plain / fast;
}
BENCHMARK_CAPTURE(TopLevelAgainstPlainWalk, FreeStyle, FreeStyle)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TopLevelAgainstPlainWalk, Renju, Renju)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TopLevelAgainstPlainWalk, Custom, AllForbidden)->Unit(benchmark::kSecond);

void FillingTheShapeTables(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    for (const bool overlineWins : {false, true}) benchmark::DoNotOptimize(ShapeTable(overlineWins));
  }
}
BENCHMARK(FillingTheShapeTables)->Unit(benchmark::kMillisecond);

void AttemptAtAHardPuzzle(benchmark::State& state) {
  // Made once before the loop, so that only the attempts are timed.
  PuzzleMaker maker(5);
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(maker.Attempt());
}
BENCHMARK(AttemptAtAHardPuzzle)->Unit(benchmark::kMillisecond);

}  // namespace
