#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/search/shape_table.h"

// The board as one colour sees it, with a pair of bit masks for each line: its own stones, and the cells that
// the opponent or the edge takes from it. The shape through any point is then a shift and a look-up away.
class LineMasks {
 public:
  explicit LineMasks(bool overlineWins);

  // Each puts the stone down, or lifts it again.
  void ToggleOwn(IntVector2 point) { Toggle(own_, point); }
  void ToggleOpponent(IntVector2 point) { Toggle(blocked_, point); }

  // What a stone at the point makes, or would make, if no gap is forbidden.
  LineShape ShapeAt(IntVector2 point, Direction dir) const {
    const auto [line, place] = Locate(point, dir);
    return table_->Find(own_[line] >> place, blocked_[line] >> place);
  }

  ShapeTable::WayToFour WayToFourAt(IntVector2 point, Direction dir) const {
    const auto [line, place] = Locate(point, dir);
    return table_->FindWayToFour(own_[line] >> place, blocked_[line] >> place);
  }

  // Calls `visit(neighbour, shape)` for each empty point of the line whose shape depends on `point`.
  template <typename Visit>
  void ForEachInReach(IntVector2 point, Direction dir, Visit visit) const {
    constexpr std::uint32_t Window = (1U << (2 * Reach + 1)) - 1;
    const Location at = Locate(point, dir);
    const std::uint32_t own = own_[at.line];
    const std::uint32_t blocked = blocked_[at.line];
    for (std::uint32_t empty = ~(own | blocked) >> at.place & Window; empty != 0; empty &= empty - 1) {
      const int offset = std::countr_zero(empty) - Reach;
      visit(point + Step(dir) * offset, table_->Find(own >> (at.place + offset), blocked >> (at.place + offset)));
    }
  }

  // The empty point that ends the run through `point` on one side, or NoMove where the run is blocked.
  IntVector2 GapAt(IntVector2 point, Direction dir, int side) const {
    const auto [line, place] = Locate(point, dir);
    const int bit = place + Reach;
    const int run = side > 0 ? std::countr_one(own_[line] >> (bit + 1)) : std::countl_one(own_[line] << (32 - bit));
    const int offset = side * (run + 1);
    return (blocked_[line] >> (bit + offset) & 1) != 0 ? NoMove : point + Step(dir) * offset;
  }

 private:
  static constexpr int Reach = ShapeTable::Reach;
  static constexpr int LinesPerDirection = 2 * BoardSize - 1;

  // A point is bit `place + Reach` of its line, which leaves room for the blocked cells beyond the edge.
  struct Location {
    int line;
    int place;
  };
  using Masks = std::array<std::uint32_t, LinesPerDirection * Directions.size()>;

  static constexpr Location Locate(IntVector2 point, Direction dir) {
    const int first = static_cast<int>(dir) * LinesPerDirection;
    switch (dir) {
      case Direction::UpperRight: return {first + point.x - point.y + BoardSize - 1, point.x};
      case Direction::Horizon: return {first + point.y, point.x};
      case Direction::LowerRight: return {first + point.x + point.y, point.x};
      default: return {first + point.x, point.y};
    }
  }

  static constexpr void Toggle(Masks& masks, IntVector2 point) {
#pragma GCC unroll 4
    for (const Direction dir : Directions) {
      const auto [line, place] = Locate(point, dir);
      masks[line] ^= 1U << (place + Reach);
    }
  }

  const ShapeTable* table_;
  Masks own_{};
  Masks blocked_;
};
