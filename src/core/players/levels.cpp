/*
 * Turns a level into a configured player: the lower levels choose by chance among good points, the
 * higher ones search.
 */
#include "core/players/levels.h"

#include <algorithm>
#include <utility>

#include "core/players/greedy_alpha_beta_ai.h"
#include "core/players/greedy_random_ai.h"

namespace {

constexpr int FirstSearchingLevel = 5;
constexpr int HintDepth = 3;
constexpr int HintChildren = 4;

std::unique_ptr<AIBase> MakeSearcher(int maxDepth, int maxChild, RandomRange random) {
  auto player = std::make_unique<GreedyAlphaBetaAI>(std::move(random));
  player->SetMaxDepth(maxDepth);
  player->SetMaxChild(maxChild);
  return player;
}

}  // namespace

std::unique_ptr<AIBase> MakeComputerPlayer(int level, RandomRange random) {
  level = std::clamp(level, 0, MaxComputerLevel);
  // Levels 5 to 8 search 3, 4, 4 and 5 plies, with 2, 3, 3 and 4 moves at each.
  if (level >= FirstSearchingLevel) return MakeSearcher(level / 2 + 1, level / 2, std::move(random));

  auto player = std::make_unique<GreedyRandomAI>(std::move(random));
  // Level 0 chooses among 5 points, while level 4 has a width of 1 and takes the top one.
  player->SetCandidateWidth(FirstSearchingLevel - level);
  return player;
}

std::unique_ptr<AIBase> MakeHintPlayer() { return MakeSearcher(HintDepth, HintChildren, SeededRandom()); }
