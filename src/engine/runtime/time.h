#pragma once

#include <cstdint>

namespace engine {

inline constexpr double FrameSeconds = 1.0 / 60;

// Stands in for the machine's clocks for as long as it exists. Time passes only when it is told to.
class ManualClock {
 public:
  explicit ManualClock(std::int64_t unixMilliseconds);
  ~ManualClock();
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  void Advance(double seconds) { elapsed_ += seconds; }
  // Moves the calendar alone, as someone who sets the date does.
  void SetUnixMilliseconds(std::int64_t now);

 private:
  friend class Time;

  double elapsed_ = 0;
  std::int64_t origin_;
};

class Time {
 public:
  // The length of this frame in seconds, times Scale. A stall counts as a quarter of a second at most.
  static float Delta();
  static float UnscaledDelta();
  // The sum of every Delta so far. It stands still while the game is paused.
  static double Game();
  static std::uint64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);

  // Seconds on a clock that neither pauses nor jumps, from an arbitrary start.
  static double Real();
  static std::int64_t UnixMilliseconds();
  static bool IsManual();

 private:
  friend class Engine;

  static void Restart();
  static void BeginFrame();
  static void SkipPause();
};

}  // namespace engine
