/*
 * Drives the game frame by frame and owns the window, sound, world, input and drawing state that a
 * frame passes through. Run paces the frames, and RunFrame fixes their order: events, posted
 * callbacks, components and routines, drawing, then the sweep of the world and the change of
 * scene. Pausing and quitting are flags that event handling sets and the loop reads. Post may add
 * callbacks under a mutex at any moment; they wait in a list until a frame delivers them.
 */
#include "engine/engine.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct DebugLine {
  Vec2 from;
  Vec2 to;
  Color color;
  double until;
};

}  // namespace

// Members are destroyed from the last to the first, so the world goes before the window and the
// speaker.
struct Engine::Parts {
  explicit Parts(Setup setup)
      : window(std::move(setup.window)), speaker(std::move(setup.speaker)), scenes(std::move(setup.scenes)) {}

  std::unique_ptr<Window> window;
  std::unique_ptr<Speaker> speaker;
  Scheduler scheduler;
  World world;
  Scenes scenes;
  Input input;
  Stage stage;
  DrawList drawList;
  std::vector<DebugLine> debugLines;
  std::mutex postedMutex;
  std::vector<Action> posted;
  bool paused = false;
  bool quitting = false;
};

Engine::Engine(Setup setup) : parts_(std::make_unique<Parts>(std::move(setup))) { Time::Restart(); }

// Empties the world while all the parts still exist. Left to the members' own destruction, the
// input, stage and debug lines would already be gone.
Engine::~Engine() { parts_->world.DestroyAll(); }

void Engine::Start() {
  parts_->world.Step(typeid(Engine), onBeforeFirstScene);
  Scenes::Load(0);
  parts_->scenes.Advance();
}

void Engine::Run() {
  constexpr double PausedNap = 0.25;
  for (double due = Time::Real(); !IsQuitting();) {
    RunFrame();
    // A late frame moves the beat: hurrying to catch up would only stutter.
    due = std::max(due + FrameSeconds, Time::Real());
    if (IsPaused()) {
      parts_->window->WaitForEvent(PausedNap);
    } else {
      // The clock may have passed `due` by now; a negative duration makes sleep_for return at
      // once.
      std::this_thread::sleep_for(std::chrono::duration<double>(due - Time::Real()));
    }
  }
  Finish();
}

void Engine::RunFrame() {
  World& world = parts_->world;
  // The flag is read again after the events: a frame that brings Resume begins with SkipPause yet
  // runs to its end, while one that brings Pause stops after HandleEvents, undrawn.
  IsPaused() ? Time::SkipPause() : Time::BeginFrame();
  world.WakeAll();
  // A scene arrives between two frames, and must have started before a tap, a key or an answer reaches it.
  if (!IsPaused()) world.StartNewcomers();
  HandleEvents();
  if (IsPaused()) return;

  DeliverAnswers();
  // The callbacks just run may have created objects, which must start before OnFrame reaches them.
  world.StartNewcomers();
  world.Broadcast(&Component::OnFrame);
  parts_->scheduler.Run(Wait::Stage::Routines);
  // What this frame has shown so far must not be drawn unstarted.
  world.StartNewcomers();
  world.Broadcast(&Component::OnAnimate);
  world.Broadcast(&Component::OnLateFrame);
  parts_->scheduler.Run(Wait::Stage::EndOfFrame);
  Draw();
  world.Sweep();
  parts_->scenes.Advance();
}

void Engine::Finish() { parts_->world.Broadcast(&Component::OnQuit); }

bool Engine::IsQuitting() const { return parts_->quitting; }
bool Engine::IsPaused() const { return parts_->paused; }
Speaker& Engine::GetSpeaker() { return *parts_->speaker; }

void Engine::HandleEvents() {
  using Type = WindowEvent::Type;
  Input& input = parts_->input;
  const auto handle = [&](const WindowEvent& event) {
    parts_->world.Step(typeid(Input), [&] { input.Handle(event); });
  };

  // Clears the last frame's presses, typing and caret, so it must come before the first event. A
  // caret asked for later in this frame then lasts until Draw reads it.
  input.BeginFrame();
  // A fast mouse reports many moves a frame, of which only the last matters.
  std::optional<WindowEvent> move;
  while (std::optional<WindowEvent> event = parts_->window->PollEvent()) {
    if (event->type == Type::PointerMove) {
      move = std::move(event);
      continue;
    }
    // A held-back move goes out before the event that followed it: moves to 3 and 9 and then a
    // press give one move to 9, then the press.
    if (move) handle(*std::exchange(move, std::nullopt));
    // Input gets the event before the flag changes, so the Pause that stops a running game still
    // reaches it and ends a held press.
    if (!IsPaused()) handle(*event);
    if (event->type == Type::Pause || event->type == Type::Resume) SetPaused(event->type == Type::Pause);
    if (event->type == Type::Quit) parts_->quitting = true;
    // Each press, release and back key gets a frame of its own, so that the game has reacted before the next.
    if (event->type == Type::PointerDown || event->type == Type::PointerUp || event->key == KeyCode::Escape) break;
  }
  if (move && !IsPaused()) handle(*move);
}

void Engine::SetPaused(bool paused) {
  // The exchange yields the old flag, so a second Pause in a row is not announced again.
  if (paused == std::exchange(parts_->paused, paused)) return;
  parts_->speaker->SetPaused(paused);
  parts_->world.BroadcastPause(paused);
  if (paused) parts_->world.Step(typeid(Engine), onPaused);
}

void Engine::DeliverAnswers() {
  std::vector<Action> posted;
  {
    const std::lock_guard lock(parts_->postedMutex);
    // The callbacks run after the lock is released, so one of them can call Post without a
    // deadlock. What it posts waits for the next frame.
    posted.swap(parts_->posted);
  }
  parts_->world.Step(typeid(Engine), onPlatformAnswers);
  for (const Action& callback : posted) parts_->world.Step(typeid(Engine), callback);
}

void Engine::Draw() {
  Stage& stage = parts_->stage;
  const PixelSize screen = parts_->window->Size();
  stage.Arrange(screen);
  stage.Paint(parts_->drawList);

  const Rect everywhere{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  for (const DebugLine& line : parts_->debugLines) {
    parts_->drawList.items.push_back({LineFigure{{line.from, line.to}}, line.color, stage.WorldToScreen(), everywhere});
  }
  // Comes after the lines are queued, so one asked for with 0 seconds is still drawn once.
  std::erase_if(parts_->debugLines, [](const DebugLine& line) { return line.until <= Time::Game(); });

  const std::optional<Rect>& caret = parts_->input.frame_.caret;
  parts_->window->SetCaret(caret ? std::optional(stage.WorldToScreen().Bounds(*caret)) : std::nullopt);
  parts_->window->Present(parts_->drawList);
}

PixelSize Application::ScreenSize() { return Engine::Get().parts_->window->Size(); }

void Application::Quit() { Engine::Get().parts_->quitting = true; }

void Post(Action callback) {
  Engine::Parts& parts = *Engine::Get().parts_;
  const std::lock_guard lock(parts.postedMutex);
  parts.posted.push_back(std::move(callback));
}

void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds) {
  Engine::Get().parts_->debugLines.push_back({Vec2(from), Vec2(to), color, Time::Game() + seconds});
}

}  // namespace engine
