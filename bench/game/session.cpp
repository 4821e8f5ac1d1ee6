/*
 * Starts the real app on a temporary data folder and plays it from code, to a scene or through a
 * whole game. Each frame passes through Step, which also records its times and holds it to its
 * real length while TimeFrames runs a story. Frames go to one window while events come from
 * another, so input to the visible window doesn't reach the game. Settings and records are stored
 * before the scene that needs them is opened.
 */
#include "game/session.h"

#include <span>
#include <thread>

#include "core/text/kifu_record.h"
#include "engine/runtime/fault.h"
#include "game/drawn_game.h"
#include "game/process.h"
#include "screens/kifu/kifu_manager.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/flow/game_manager.h"
#include "state/save_data.h"

namespace {

// Shows frames in the game's window, and takes events from the player's.
class PlayedWindow final : public engine::Window {
 public:
  explicit PlayedWindow(std::unique_ptr<Window> played) : played_(std::move(played)) {}

  engine::PixelSize Size() const override { return shown_->Size(); }
  // Returns at once, because the session decides when the next frame comes.
  void WaitForEvent(double) override {}
  void Present(const engine::DrawList& frame) override { shown_->Present(frame); }
  void SetCaret(std::optional<engine::Rect> caret) override { shown_->SetCaret(caret); }

  // Empties the visible window's own queue and drops what was in it, then hands on the next played
  // event.
  std::optional<engine::WindowEvent> PollEvent() override {
    while (shown_->PollEvent()) continue;
    return played_->PollEvent();
  }

 private:
  std::unique_ptr<Window> played_;
  std::unique_ptr<Window> shown_ = app::OpenWindow();
};

app::Options OptionsFor(const TemporaryFolder& data) {
  static bool started = false;
  // The exchange gives false the first time and true after that. It runs while app_ is being
  // initialised, so a second session throws before another app is built.
  if (std::exchange(started, true)) throw std::logic_error("choose one benchmark with --benchmark_filter");
  app::Options options{.assetsFolder = TESSIK_SOURCE_DIR "/assets", .dataFolder = data.Path()};
  options.configuration.OverlayFile(options.assetsFolder + "/config.json");
  return options;
}

}  // namespace

Session::Session() : app_(OptionsFor(data_)) {
  // Figures of a game that has gone wrong would mean nothing.
  engine::SetFaultObserver([](const std::string&) { std::abort(); });
  auto played = std::make_unique<PlayedWindow>(NewWindow());
  // Read before the window is moved into the app.
  window->size = played->Size();
  app_.Start(std::move(played), engine::Speaker::Open());
  WaitForScene("Title");
  // For the local server's answers.
  TimeFrames([&] { Wait(1); });
}

void Session::Open(std::string_view scene) {
  engine::Scenes::Load(scene);
  WaitForScene(scene);
}

void Session::StartGameAgainstLevel(int level) {
  SaveData::Player.Set(0);
  SaveData::CPULevel.Set(level);
  Open("Play");
  WaitUntil([] { return GameManager::Instance()->running; });
}

void Session::PlayTwoPeople(std::size_t stones) {
  SaveData::Player.Set(1);
  Open("Play");
  WaitUntil([] { return GameManager::Instance()->running; });
  const std::vector<IntVector2> moves = DrawnGame();
  // The count must not be larger than the number of moves in the game.
  for (const IntVector2 point : std::span(moves).first(stones)) {
    BoardManager::Instance()->Move(point);
    Frames(2);
  }
}

void Session::PlayToADraw() {
  PlayTwoPeople(PointCount);
  Wait(4);
  // The card doesn't have to appear. When it does, it is dismissed before the wait for the result.
  if (IsShown("InterstitialCard")) Tap("InterstitialCard/ContinueButton");
  WaitFor("ResultBar");
}

void Session::OpenReplayOfADraw() {
  KifuManager::Open(ComposeKifu({.name = "Draw", .opponent = 1, .moveCount = PointCount, .moves = DrawnGame()}));
  Open("KifuPlay");
}

// Points Step at a local for the length of the story, so stories can't be nested: the inner one
// would end the timing of both. The constructor drops the result and uses only the pacing, which
// makes its wait last a real second.
FrameTimes Session::TimeFrames(const std::function<void()>& story) {
  FrameTimes frames;
  timed_ = &frames;
  story();
  timed_ = nullptr;
  return frames;
}

void Session::Step(double seconds) {
  const auto start = std::chrono::steady_clock::now();
  const auto cpuBefore = CpuTimeOfThisThread();
  Player::Step(seconds);
  // Untimed frames neither record nor sleep, so setting up a scene runs as fast as it can.
  if (!timed_) return;
  timed_->elapsed.Add(std::chrono::steady_clock::now() - start);
  timed_->cpu.Add(CpuTimeOfThisThread() - cpuBefore);
  // Sleeps for what is left of the frame, after the times are taken: at 1/60 s, a frame that took
  // 6 ms sleeps for about 10.7. One that ran over goes on at once.
  std::this_thread::sleep_until(start + std::chrono::duration<double>(seconds));
}
