// Resident memory without a display. Every frame is still drawn.

#include <array>
#include <cstdlib>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/players/levels.h"
#include "framework/localize/localize_manager.h"
#include "game/process.h"
#include "game/session.h"
#include "screens/title/help_pages.h"

namespace {

constexpr int Languages = static_cast<int>(LocalizeManager::LANGUAGE::RUSSIAN);

// Has to run before SDL starts its video, which is when the variable is read. Programs started
// through Process inherit it, so the bare window goes headless too.
void GoHeadless() { setenv("SDL_VIDEODRIVER", "dummy", /*replace=*/1); }

void Choose(int language) {
  LocalizeManager::Language.Set(language);
  LocalizeManager::SetLanguage();
}

// Walks one live session through the scenes, with a pause after each tap so that frames of the new
// view are drawn and whatever they need is loaded.
void VisitEveryScreen(Session& game) {
  const auto look = [&](const char* button) {
    game.Tap(button);
    game.Wait(0.5);
  };
  game.Open("Title");
  look("HelpButton");
  // The help opens on its first page, so n pages take n - 1 taps.
  for (std::size_t page = 1; page < HelpPages().size(); ++page) look("NextButton");
  game.Open("PlayConfig");
  game.Drag({0, -200}, {0, 300});
  game.Wait(1);
  game.Open("StageSelect");
  look("Stage1");
  game.WaitForScene("Play");
  game.Wait(2);
  game.Open("Title");
  game.StartGameAgainstLevel(MaxComputerLevel);
  look("ResignButton");
  game.PlayToADraw();
  look("BoardButton");
  game.Open("KifuSelect");
  game.OpenReplayOfADraw();
  for (const char* button : {"LastButton", "GraphButton"}) look(button);
  game.Open("Title");
  game.Open("Record");
  for (const char* tab : {"AbilitiesTab", "TenDaysTab"}) look(tab);
}

void PeakMemory(benchmark::State& state) {
  GoHeadless();
  {
    // The block ends the bare program before the session starts. Starting a process doesn't wait
    // for its window, hence the second of sleep, and its memory has to be read while it still
    // runs.
    const Process bare({BARE_WINDOW_PROGRAM});
    std::this_thread::sleep_for(std::chrono::seconds(1));
    state.counters["bare_mb"] = Memory::Of(bare.Id()).peak;
  }
  Session game;
  state.counters["title_mb"] = Memory::Of(getpid()).peak;
  for ([[maybe_unused]] auto iteration : state) {
    for (int language = 0; language < Languages; ++language) {
      Choose(language);
      VisitEveryScreen(game);
    }
  }
  // The peak never falls, so one reading at the end covers all the languages.
  state.counters["peak_mb"] = Memory::Of(getpid()).peak;
}
// The fixed count also keeps the library from calling the function again to find one, which would
// make a second session in this process.
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

// The first hundred changes fill the caches. What grows after them is a leak.
void SceneChanges(benchmark::State& state) {
  constexpr std::array Round{"PlayConfig", "Play",     "Title", "StageSelect", "Title",
                             "KifuSelect", "KifuPlay", "Title", "Record",      "Title"};
  GoHeadless();
  Session game;
  // Each call starts at the top of the round, and 100 and 400 are whole rounds of ten, so both
  // readings are taken on the title.
  const auto residentAfter = [&](std::size_t changes) {
    for (std::size_t change = 0; change < changes; ++change) {
      const std::string_view scene = Round[change % Round.size()];
      // The replay scene needs a record handed over first, which this method does.
      scene == "KifuPlay" ? game.OpenReplayOfADraw() : game.Open(scene);
      game.Wait(0.3);
    }
    return Memory::Of(getpid()).resident;
  };
  for ([[maybe_unused]] auto iteration : state) {
    // The second reading comes 400 changes after the first, so 500 in all. It takes resident
    // memory because a peak couldn't show memory being given back.
    const double early = residentAfter(100), late = residentAfter(400);
    state.counters = {{"after_100_mb", early}, {"after_500_mb", late}, {"growth_mb", late - early}};
  }
}
BENCHMARK(SceneChanges)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
