/*
 * Plays the game as a person would, by finding objects on the screen, waiting for them and sending
 * pointer, key and text events. Time moves only through Step, which advances the fake clock and
 * runs one engine frame; the waits and the input methods all come down to it. Input goes into the
 * HeadlessWindow's queue, so NewWindow must have been called before anything is sent. Failures are
 * thrown as exceptions that name what was missing.
 */
#include "support/player.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/runtime/random.h"
#include "engine/runtime/resources.h"
#include "engine/scene/world.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

using engine::Object;
using engine::Vec2;
using EventType = engine::WindowEvent::Type;

namespace {

// Searches depth first, and a name may lie at any depth below the one before it. "Panel/Button"
// thus finds a Button anywhere beneath a Panel. Inactive objects are skipped with all that is in
// them.
Object* FindShown(const Object& tree, std::string_view path) {
  const size_t slash = path.find('/');
  for (const auto& child : tree.Children()) {
    if (!child->IsActive()) continue;
    Object* found = nullptr;
    if (child->name == path.substr(0, slash)) {
      found = slash == std::string_view::npos ? child.get() : FindShown(*child, path.substr(slash + 1));
    }
    // When the rest of the path is not under this child, the whole path is tried further down,
    // where another object may bear the first name.
    if (found || (found = FindShown(*child, path))) return found;
  }
  return nullptr;
}

// Takes an object's own text before those of its children, so the first entry is the outermost
// text.
void CollectTexts(const Object& tree, std::vector<const engine::Text*>& texts) {
  if (!tree.IsActive()) return;
  if (const auto* text = tree.Get<engine::Text>(); text && text->IsLive()) texts.push_back(text);
  for (const auto& child : tree.Children()) CollectTexts(*child, texts);
}

void ScrollIntoView(const Object& object) {
  auto* view = object.GetInParent<engine::ScrollView>();
  // With no travel there is nothing to scroll, and the division below would be by zero.
  if (!view || !view->vertical || view->Travel().y <= 0) return;
  const float height = view->Owner().ToWorld().Inverse().Point(Player::MiddleOf(object)).y;
  const engine::Rect window = view->Owner().LocalRect();
  if (height > window.y && height < window.Max().y) return;
  Vec2 position = view->NormalizedPosition();
  // Moves by the distance from the window's centre as a share of the travel: a middle 150 above
  // the centre with a travel of 600 adds 0.25. The clamp stops at the ends of the content.
  position.y = std::clamp(position.y + (height - window.Center().y) / view->Travel().y, 0.f, 1.f);
  view->SetNormalizedPosition(position);
}

}  // namespace

Player::Player() {
  // A fixed seed makes the random choices the same on each run.
  engine::Random::Seed(1);
  engine::Resources::SetFolder(TESSIK_SOURCE_DIR "/assets");
}

Player::~Player() = default;

std::unique_ptr<engine::Window> Player::NewWindow() {
  // The caller owns the window and this pointer only watches it, so it must not be used once the
  // window is gone.
  window = new HeadlessWindow;
  return std::unique_ptr<engine::Window>(window);
}

std::unique_ptr<engine::Speaker> Player::NewSpeaker() {
  speaker = new RecordingSpeaker;
  return std::unique_ptr<engine::Speaker>(speaker);
}

void Player::Step(double seconds) {
  // The clock moves first, so that the frame already sees the new time.
  clock.Advance(seconds);
  engine::Engine::Get().RunFrame();
}

void Player::Frames(int count) {
  for (int i = 0; i < count; ++i) Step(engine::FrameSeconds);
}

void Player::Wait(double seconds) {
  constexpr double LongWait = 5;
  // Long waits take coarser frames to save work: 6 seconds are 60 frames of 0.1.
  const double frame = seconds >= LongWait ? 0.1 : engine::FrameSeconds;
  // Rounding keeps a quotient just below a whole number from losing a frame.
  for (auto left = std::lround(seconds / frame); left > 0; --left) Step(frame);
}

void Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the time, so one that already holds costs no frame and one met
  // at the last moment still counts.
  for (const double end = engine::Time::Real() + seconds; !condition(); Frames()) {
    if (engine::Time::Real() > end) throw std::runtime_error(fmt::format("waited {} seconds in vain", seconds));
  }
}

// For answers that need real time, such as those from another thread. It sleeps a millisecond for
// each millisecond of game time, and gives up after 25,000 frames, at least 25 real seconds.
void Player::WaitForOutside(const std::function<bool()>& condition) {
  constexpr int MostFrames = 25'000;
  for (int frame = 0; !condition(); ++frame) {
    if (frame == MostFrames) throw std::runtime_error("nothing came from outside");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Step(0.001);
  }
}

void Player::WaitForScene(std::string_view name) {
  using engine::Scenes;
  WaitUntil([&] { return Scenes::ActiveName() == name && !Scenes::IsLoading() && !engine::Input::IsBlocked(); });
  Frames();
}

void Player::WaitFor(std::string_view path) {
  try {
    WaitUntil([&] { return IsShown(path); });
  } catch (const std::runtime_error&) {
    // Replaces the general message with one that names the path.
    throw std::runtime_error(fmt::format("{} never appeared", path));
  }
}

Object* Player::Shown(std::string_view path) const { return FindShown(engine::World::Get().Root(), path); }

Object& Player::Get(std::string_view path) const {
  Object* object = Shown(path);
  if (!object) throw std::runtime_error(fmt::format("{} is not on the screen", path));
  return *object;
}

std::string Player::Label(std::string_view path) const {
  std::vector<const engine::Text*> texts;
  CollectTexts(Get(path), texts);
  if (texts.empty()) throw std::runtime_error(fmt::format("{} shows no text", path));
  return texts.front()->text;
}

// Tests for presence first, because Get throws for an object that is not shown.
bool Player::CanTap(std::string_view path) const { return IsShown(path) && CanTap(Get(path)); }

bool Player::CanTap(const Object& object) const {
  // Looks at the middle alone, where Tap will press, so an object covered there can't be tapped
  // even if its edges are free.
  const Object* hit = engine::Input::ObjectAt(ToPixel(MiddleOf(object)));
  // A bare collider inside the object is a cover over it.
  return !engine::Input::IsBlocked() && hit && hit->IsWithin(object) &&
         (hit == &object || hit->Get<engine::PointerHandler>());
}

std::vector<std::string> Player::OverflowingTexts() const {
  std::vector<const engine::Text*> texts;
  CollectTexts(engine::World::Get().Root(), texts);
  std::vector<std::string> overflowing;
  for (const engine::Text* text : texts) {
    // Empty and fully transparent texts are left out, as nobody would see them overflow.
    if (text->color.a > 0 && !text->text.empty() && text->Layout().overflows)
      overflowing.push_back(text->Owner().name + ": " + text->text);
  }
  return overflowing;
}

void Player::Tap(std::string_view path) { Tap(Get(path)); }

void Player::Tap(Object& object) {
  constexpr int Patience = 45;
  // The object may be destroyed during the frames below. The reference then tests as false, and
  // the copied name still serves the error message.
  const engine::Ref<Object> target = object;
  const std::string name = object.name;
  ScrollIntoView(object);
  // Something on its way in would move from under the finger.
  Vec2 before = MiddleOf(object);
  for (int frame = 0; frame < Patience; ++frame) {
    Frames();
    if (!target) break;
    const Vec2 middle = MiddleOf(*target);
    const Vec2 moved = middle - std::exchange(before, middle);
    // Taps once the object has moved less than one unit since the last frame and nothing covers
    // it.
    if (std::hypot(moved.x, moved.y) < 1 && CanTap(*target)) return TapAt(middle);
  }
  const Object* hit = target ? engine::Input::ObjectAt(ToPixel(before)) : nullptr;
  throw std::runtime_error(fmt::format("a tap on {} lands on {}", name, hit ? hit->name : "nothing"));
}

void Player::TapAt(Vec2 point) {
  // Down and up are sent apart, so a frame runs between them.
  Send({EventType::PointerDown, ToPixel(point)});
  Send({EventType::PointerUp, ToPixel(point)});
}

// With 4 frames the moves go to a quarter, half, three quarters and the whole of the way.
// Including the press and the release, that takes 6 frames.
void Player::Drag(Vec2 from, Vec2 to, int frames) {
  Send({EventType::PointerDown, ToPixel(from)});
  for (int i = 1; i <= frames; ++i) {
    Send({EventType::PointerMove, ToPixel(from + (to - from) * (static_cast<float>(i) / frames))});
  }
  Send({EventType::PointerUp, ToPixel(to)});
}

void Player::Wheel(Vec2 point, float notches) { Send({EventType::Wheel, ToPixel(point), {0, notches}}); }
void Player::Press(engine::KeyCode key) { Send({.type = EventType::Key, .key = key}); }
void Player::Type(const std::string& text) { Send({.type = EventType::Text, .text = text}); }
void Player::Pause() { Send({EventType::Pause}); }
void Player::Resume() { Send({EventType::Resume}); }

// Runs a frame after queueing the event, so its effect can be checked as soon as the call returns.
void Player::Send(engine::WindowEvent event) {
  window->events.push_back(std::move(event));
  Frames();
}

Vec2 Player::MiddleOf(const Object& object) { return object.ToWorld().Point(object.LocalRect().Center()); }

Vec2 Player::ToPixel(Vec2 point) const {
  // Arranged anew for the window's present size, so a test may resize the window between taps.
  engine::Stage stage;
  stage.Arrange(window->size);
  return stage.WorldToScreen().Point(point);
}

void Player::Screenshot(const std::string& file) {
  // Before the first frame there is no picture to save.
  if (!window->frame) Frames();
  engine::SavePicture(*window->frame, window->size, file);
}
