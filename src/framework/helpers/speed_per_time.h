#pragma once

#include <cmath>

#include "engine/runtime/time.h"

namespace Zolv {

// A distance to be covered in a time.
class SpeedPerTime {
 public:
  SpeedPerTime() = default;
  SpeedPerTime(float time, float distance)
      : time_(time), distance_(distance), timeRange_(std::abs(time)), distanceRange_(std::abs(distance)) {}

  float Time() const { return time_; }
  float Distance() const { return distance_; }

  // The distance to cover in this frame, or in that many seconds.
  float Speed() const { return Speed(engine::Time::Delta()); }
  float Speed(float seconds) const { return distance_ * seconds / time_; }

  // Whether a value is no further from zero than the distance, or the time. Where that was zero, the first other value
  // that is asked about becomes the bound.
  bool RangeDistance(float distance, bool inclusive = true) { return Within(distanceRange_, distance, inclusive); }
  bool RangeTime(float time) { return Within(timeRange_, time, true); }

 private:
  static bool Within(float& range, float value, bool inclusive) {
    if (range == 0) range = std::abs(value);
    return inclusive ? std::abs(value) <= range : std::abs(value) < range;
  }

  float time_ = 0;
  float distance_ = 0;
  float timeRange_ = 0;
  float distanceRange_ = 0;
};

}  // namespace Zolv
