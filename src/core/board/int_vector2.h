#pragma once

#include <compare>

// A point of the board, or a step between two. x counts columns from the left, y rows from the bottom.
struct IntVector2 {
  int x = 0;
  int y = 0;

  friend constexpr IntVector2 operator+(IntVector2 a, IntVector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr IntVector2 operator-(IntVector2 a, IntVector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr IntVector2 operator*(IntVector2 a, int factor) { return {a.x * factor, a.y * factor}; }
  // NOLINTNEXTLINE(modernize-use-nullptr): it mistakes the 0 that an ordering is compared with for a pointer
  friend constexpr auto operator<=>(const IntVector2&, const IntVector2&) = default;
};

inline constexpr IntVector2 NoMove{-1, -1};
