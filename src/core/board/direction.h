#pragma once

#include <array>

#include "core/board/int_vector2.h"

// The four lines through a point.
enum class Direction { UpperRight, Horizon, LowerRight, Vertical, None };

inline constexpr std::array Directions{Direction::UpperRight, Direction::Horizon, Direction::LowerRight,
                                       Direction::Vertical};

// A line is walked backward first, then forward.
inline constexpr std::array Sides{-1, +1};

inline constexpr std::array<IntVector2, Directions.size()> DirectionSteps{{{1, 1}, {1, 0}, {1, -1}, {0, 1}}};

// One step forward along a line.
constexpr IntVector2 Step(Direction direction) { return DirectionSteps[static_cast<int>(direction)]; }

// The bounding box of a run of stones. A LowerRight run goes from (minX, maxY) to (maxX, minY), any other
// from (minX, minY) to (maxX, maxY).
struct Line {
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  Direction direction = Direction::None;

  bool operator==(const Line&) const = default;
};
