// For a longer run, or to repeat one:  MONKEY_SEED=1 MONKEY_SEEDS=50 MONKEY_FRAMES=20000 ctest --preset asan -R Monkey
// MONKEY_DIARIES names a folder in which to keep all that each monkey did.

#include "game/monkey/monkey.h"

#include <cstdlib>
#include <deque>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "app/scene_table.h"
#include "engine/runtime/fault.h"
#include "game/child_process.h"
#include "game/game_test.h"

namespace {

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : fallback;
}

std::string LastLines(const std::string& file) {
  constexpr std::size_t Count = 40;
  std::deque<std::string> lines;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
    if (lines.size() > Count) lines.pop_front();
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

class MonkeyGame : public Game, public testing::WithParamInterface<int> {
 protected:
  // In a process of its own, so that the diary is told even when a sanitizer ends the run.
  void LetLoose(int seed, bool racesSearches) {
    const char* folder = std::getenv("MONKEY_DIARIES");
    const std::string diary = fmt::format("{}/diary-{}.txt", folder ? folder : dataFolder.Path(), seed);
    const bool survived = SucceedsInChildProcess([&]() -> bool {
      EXPECT_NO_THROW(Play(seed, racesSearches, diary));
      // An orderly end, at which leaks are looked for.
      std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    EXPECT_TRUE(survived) << "The last that the monkey of seed " << seed << " did:\n" << LastLines(diary);
  }

 private:
  void Play(int seed, bool racesSearches, const std::string& diaryFile) {
    std::ofstream diary(diaryFile);
    Monkey monkey(*this, seed, diary);
    monkey.racesSearches = racesSearches;
    engine::SetFaultObserver([](const std::string& fault) {
      ADD_FAILURE() << "The engine caught: " << fault;
      std::fflush(nullptr);
      std::_Exit(EXIT_FAILURE);
    });

    // With these the server has a notice, a campaign, an update and a rating question for the player.
    options.configuration.localServerTables = options.assetsFolder + "/Server/Samples";
    Boot([&] { monkey.SpoilServices(dataFolder.Path()); });
    std::set<std::string> visited{engine::Scenes::ActiveName()};
    engine::Scenes::OnLoaded().Add([&] { visited.insert(engine::Scenes::ActiveName()); });
    monkey.Run(Setting("MONKEY_FRAMES", 2000));

    for (const engine::Scene& scene : app::SceneTable()) EXPECT_THAT(visited, testing::Contains(scene.name));
    Quit();
  }
};

const int FirstSeed = Setting("MONKEY_SEED", 1);

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyGame, testing::Range(FirstSeed, FirstSeed + Setting("MONKEY_SEEDS", 2)),
                         testing::PrintToStringParamName());

TEST_P(MonkeyGame, SurvivesMischief) { LetLoose(GetParam(), /*racesSearches=*/false); }

using MonkeyThread = MonkeyGame;
TEST_F(MonkeyThread, SurvivesMischiefWhileTheComputerSearches) { LetLoose(FirstSeed - 1, /*racesSearches=*/true); }

}  // namespace
