#pragma once

#include <array>

#include "core/board/grid.h"

// A list of moves that never allocates. It has room for every point of the board.
class MoveList {
 public:
  void Clear() { size_ = 0; }
  void Add(IntVector2 move) { moves_[size_++] = move; }

  // Becomes those of the points that are wanted, without the branch that no processor could predict.
  template <typename Wanted>
  void Select(const std::array<IntVector2, PointCount>& points, Wanted wanted) {
    std::size_t size = 0;
    for (const IntVector2 point : points) {
      moves_[size] = point;
      size += wanted(point) ? 1 : 0;
    }
    size_ = size;
  }

  int Size() const { return static_cast<int>(size_); }
  IntVector2 operator[](int index) const { return moves_[index]; }
  const IntVector2* begin() const { return moves_.data(); }
  const IntVector2* end() const { return moves_.data() + size_; }

 private:
  std::array<IntVector2, PointCount> moves_;
  std::size_t size_ = 0;
};
