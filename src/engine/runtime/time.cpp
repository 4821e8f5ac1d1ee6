/*
 * Measures frames and serves the results to the rest of the engine. BeginFrame reads Real once and
 * stores the deltas, so every caller sees the same values until the next frame. While a
 * ManualClock exists, Real and UnixMilliseconds read it instead of the system's clocks.
 */
#include "engine/runtime/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr double LongestFrame = 0.25;

struct FrameClock {
  double lastReading = 0;
  double game = 0;
  float unscaledDelta = 0;
  float delta = 0;
  float scale = 1;
  std::uint64_t count = 0;
};

FrameClock frame;
ManualClock* manual = nullptr;

}  // namespace

ManualClock::ManualClock(std::int64_t unixMilliseconds) : origin_(unixMilliseconds) { manual = this; }
ManualClock::~ManualClock() { manual = nullptr; }
// Solved for the origin so that origin plus elapsed time gives `now`: with 2 seconds elapsed and
// 10,000 wanted, it becomes 8,000. Real does not change.
void ManualClock::SetUnixMilliseconds(std::int64_t now) { origin_ = now - std::llround(elapsed_ * 1000); }

float Time::Delta() { return frame.delta; }
float Time::UnscaledDelta() { return frame.unscaledDelta; }
double Time::Game() { return frame.game; }
std::uint64_t Time::FrameCount() { return frame.count; }
float Time::Scale() { return frame.scale; }
void Time::SetScale(float scale) { frame.scale = scale; }
bool Time::IsManual() { return manual != nullptr; }

double Time::Real() {
  if (manual) return manual->elapsed_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t Time::UnixMilliseconds() {
  if (manual) return manual->origin_ + std::llround(manual->elapsed_ * 1000);
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

// Everything returns to its default, the scale to 1. Taking a reading now keeps the first frame
// from measuring back to 0.
void Time::Restart() { frame = {.lastReading = Real()}; }
// Moves only the last reading, so the time before this call enters no delta.
void Time::SkipPause() { frame.lastReading = Real(); }

void Time::BeginFrame() {
  const double now = Real();
  // A stall of 3 seconds counts as 0.25; at a scale of 2 the game's delta is then 0.5.
  frame.unscaledDelta = static_cast<float>(std::min(now - frame.lastReading, LongestFrame));
  frame.lastReading = now;
  frame.delta = frame.unscaledDelta * frame.scale;
  frame.game += frame.delta;
  ++frame.count;
}

}  // namespace engine
