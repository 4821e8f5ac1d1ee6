#pragma once

#include <string>

#include "engine/geometry.h"

namespace Zolv {

// A point or a size in whole pixels.
struct Point {
  int x = 0;
  int y = 0;

  static constexpr Point One() { return {1, 1}; }
  static constexpr Point Zero() { return {0, 0}; }

  Point Clone() const { return *this; }

  void Set(Point other) { *this = other; }
  void Set(int newX, int newY) { *this = {newX, newY}; }
  // Both cut toward zero.
  void Set(float newX, float newY) { Set(static_cast<int>(newX), static_cast<int>(newY)); }
  void Set(engine::Vec2 vector) { Set(vector.x, vector.y); }

  bool operator==(const Point&) const = default;
  bool Equals(Point other) const { return *this == other; }

  int GetHashCode() const {
    // Unsigned, so that the sum may wrap.
    const unsigned first = x;
    return static_cast<int>((first + y) ^ (first - y));
  }

  std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

}  // namespace Zolv
