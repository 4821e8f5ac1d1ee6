// The real program, watched from outside. The title takes taps from its first frame, so it is usable as soon as its
// play button is on the screen.

#include <thread>

#include <benchmark/benchmark.h>

#include "game/process.h"
#include "game/samples.h"
#include "game/screen_watcher.h"
#include "support/temporary_folder.h"
#include "ui/theme.h"

using namespace std::chrono_literals;

namespace {

constexpr engine::Color PlayButton = ui::theme::Accent;

std::vector<std::string> GameOn(const TemporaryFolder& data) { return {TESSIK_PROGRAM, "--data-dir", data.Path()}; }

// They take turns, so that whatever else the machine does slows all alike.
void Start(benchmark::State& state) {
  const ScreenWatcher screen;
  const auto time = [&](Samples& samples, const std::vector<std::string>& command, const char* setting = nullptr) {
    screen.WaitForEndOf(PlayButton);
    const auto start = std::chrono::steady_clock::now();
    const Process process(command, setting ? std::vector<std::string>{setting} : std::vector<std::string>{});
    screen.WaitFor(PlayButton);
    samples.Add(std::chrono::steady_clock::now() - start);
    // Time to register and to store what a later start reads.
    std::this_thread::sleep_for(300ms);
  };

  Samples bare, bareWithoutGl, first, later;
  for ([[maybe_unused]] auto iteration : state) {
    const TemporaryFolder data;
    time(bare, {BARE_WINDOW_PROGRAM});
    time(bareWithoutGl, {BARE_WINDOW_PROGRAM}, "SDL_FRAMEBUFFER_ACCELERATION=0");
    time(first, GameOn(data));
    time(later, GameOn(data));
  }
  state.counters = {{"bare_ms", bare.Median()},
                    {"bare_without_gl_ms", bareWithoutGl.Median()},
                    {"first_ms", first.Median()},
                    {"later_ms", later.Median()},
                    {"ratio", std::max(first.Median(), later.Median()) / bare.Median()}};
}
BENCHMARK(Start)->Iterations(9)->Unit(benchmark::kSecond);

void StillTitle(benchmark::State& state) {
  constexpr std::chrono::duration<double> Settling = 2s, Watched = 10s;
  const ScreenWatcher screen;
  const TemporaryFolder data;
  const Process game(GameOn(data));
  screen.WaitFor(PlayButton);
  std::this_thread::sleep_for(Settling);

  const auto before = game.CpuTime();
  for ([[maybe_unused]] auto iteration : state) std::this_thread::sleep_for(Watched);
  state.counters["core_percent"] = 100 * (game.CpuTime() - before) / Watched;
}
BENCHMARK(StillTitle)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
