/*
 * Scrolls the content by writing its localPosition within the span that Range gives. During a drag
 * OnDrag places the content by the pointer and OnLateFrame only measures its speed into velocity_.
 * Once it is let go, OnLateFrame hands each scrolling axis to Glide, which springs back from past
 * an end, works off the distance the wheel asked for and lets the speed fade. OnBeginDrag must
 * come before OnDrag, as it sets dragging_ and the grip.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/runtime/time.h"

namespace engine {
namespace {

constexpr float WheelStep = 72;
constexpr float LongestPull = 60;
constexpr float RestSpeed = 8;
constexpr float RestDistance = 0.25f;

// Rates of exponential decay, a second.
constexpr float Friction = 3.5f;
constexpr float Spring = 16;
constexpr float SpeedMemory = 30;

// The share covered does not depend on the frame rate: at rate 16 a frame of 1/60 s covers about
// 23%, and two of them 41%, as one of 1/30 s does.
float Decayed(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

float Clamp(float position, const Rect& range, int axis) {
  return std::clamp(position, range.Min()[axis], range.Max()[axis]);
}

// The part of `distance` to cover in this frame, and all of it once little is left.
float Approach(float distance, float seconds) {
  return std::abs(distance) < RestDistance ? distance : distance * Decayed(Spring, seconds);
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  // At the range's Max the content shows its left and lower ends, so the way gone is counted back
  // from there.
  const Vec2 moved = range.Max() - Vec2(content->localPosition);
  return {range.width > 0 ? moved.x / range.width : 0, range.height > 0 ? moved.y / range.height : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Vec2 target = Range().Max() - position * Travel();
  for (const int axis : {0, 1}) {
    if (Travel()[axis] > 0) content->localPosition[axis] = target[axis];
  }
  StopMovement();
}

Vec2 ScrollView::Travel() const {
  const Rect range = Range();
  return {range.width, range.height};
}

void ScrollView::StopMovement() { velocity_ = wheelAhead_ = {0, 0}; }

bool ScrollView::WantsDrag(Vec2 direction) const {
  return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
  StopMovement();
  dragging_ = true;
  lastPosition_ = Vec2(content->localPosition);
  // Taken from where the press began, so the content also makes up the movement before the drag
  // started.
  grip_ = lastPosition_ - ToLocal(pointer.pressPosition);
}

void ScrollView::OnDrag(const Pointer& pointer) {
  const Vec2 wanted = ToLocal(pointer.position) + grip_;
  for (const int axis : {0, 1}) {
    if (!dragging_ || !Scrolls(axis)) continue;
    const float within = Clamp(wanted[axis], Range(), axis), beyond = wanted[axis] - within;
    // Past an end the pull weakens: 120 beyond moves the content 30, and it never reaches 60.
    content->localPosition[axis] = within + LongestPull * beyond / (std::abs(beyond) + 2 * LongestPull);
  }
}

void ScrollView::OnEndDrag(const Pointer&) {
  dragging_ = false;
  if (!inertia) StopMovement();
}

bool ScrollView::OnWheel(Vec2 notches) {
  if (!Scrolls(0) && !Scrolls(1)) return false;
  velocity_ = {0, 0};
  wheelAhead_ -= notches * WheelStep;
  return true;
}

void ScrollView::OnLateFrame() {
  const float delta = Time::UnscaledDelta();
  if (!content || delta <= 0) return;
  if (dragging_) {
    const Vec2 position(content->localPosition);
    // A running average, so that one uneven frame does not decide the speed of the glide.
    velocity_ +=
        ((position - std::exchange(lastPosition_, position)) / delta - velocity_) * Decayed(SpeedMemory, delta);
    return;
  }
  for (const int axis : {0, 1}) {
    if (Scrolls(axis)) Glide(axis, delta);
  }
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

// A window from 0 to 100 over content from 0 to 300 gives positions -200 to 0. Content that fits
// gives a size of 0.
Rect ScrollView::Range() const {
  const Rect window = Owner().LocalRect(), inner = content->LocalRect();
  const Vec2 scale(content->localScale);
  const Vec2 least = window.Max() - inner.Max() * scale, most = window.Min() - inner.Min() * scale;
  return {least.x, least.y, std::max(0.f, most.x - least.x), std::max(0.f, most.y - least.y)};
}

bool ScrollView::Scrolls(int axis) const {
  return content && (axis == 0 ? horizontal : vertical) && Travel()[axis] > 0;
}

Vec2 ScrollView::ToLocal(Vec2 world) const { return Owner().ToWorld().Inverse().Point(world); }

void ScrollView::Glide(int axis, float delta) {
  const Rect range = Range();
  float& position = content->localPosition[axis];
  float& velocity = velocity_[axis];
  float& ahead = wheelAhead_[axis];

  if (const float back = Clamp(position, range, axis) - position; back != 0) {
    position += Approach(back, delta);
    velocity = 0;
    return;
  }
  // Cut to what is left before the end, so that wheel turns do not pile up there.
  ahead = Clamp(position + ahead, range, axis) - position;
  const float step = Approach(ahead, delta);
  ahead -= step;
  // Decay alone would never reach zero, so a speed below RestSpeed is dropped.
  velocity = std::abs(velocity) < RestSpeed ? 0 : velocity * (1 - Decayed(Friction, delta));
  position = Clamp(position + step + velocity * delta, range, axis);
}

}  // namespace engine
