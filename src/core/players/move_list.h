#pragma once

#include <array>

#include "core/board/grid.h"

// A list of moves that never allocates. It has room for every point of the board.
class MoveList {
 public:
  void Clear() { size_ = 0; }
  void Add(IntVector2 move) { moves_[size_++] = move; }

  // Spares a scan of the board a branch that no processor can predict. The list must have room either way.
  void AddIf(bool wanted, IntVector2 move) {
    moves_[size_] = move;
    size_ += wanted ? 1 : 0;
  }

  int Size() const { return static_cast<int>(size_); }
  IntVector2 operator[](int index) const { return moves_[index]; }
  const IntVector2* begin() const { return moves_.data(); }
  const IntVector2* end() const { return moves_.data() + size_; }

 private:
  std::array<IntVector2, PointCount> moves_;
  std::size_t size_ = 0;
};
