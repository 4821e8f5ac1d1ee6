#pragma once

#include <array>

#include "core/board/int_vector2.h"

inline constexpr int BoardSize = 15;
inline constexpr int PointCount = BoardSize * BoardSize;
inline constexpr IntVector2 Centre{BoardSize / 2, BoardSize / 2};

constexpr bool IsOnBoard(IntVector2 point) {
  return point.x >= 0 && point.x < BoardSize && point.y >= 0 && point.y < BoardSize;
}

// Every point, row by row from the bottom and left to right within a row.
inline constexpr auto AllPoints = [] {
  std::array<IntVector2, PointCount> points;
  for (int i = 0; i < PointCount; ++i) points[i] = {i % BoardSize, i / BoardSize};
  return points;
}();

// One value for each point of the board.
template <typename T>
class Grid {
 public:
  constexpr Grid() = default;
  constexpr explicit Grid(T everywhere) { values_.fill(everywhere); }

  constexpr T& operator[](IntVector2 point) { return values_[point.y * BoardSize + point.x]; }
  constexpr const T& operator[](IntVector2 point) const { return values_[point.y * BoardSize + point.x]; }

  bool operator==(const Grid&) const = default;

 private:
  std::array<T, PointCount> values_{};
};
