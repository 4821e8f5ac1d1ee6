#pragma once

#include <array>
#include <cstdint>

#include "core/rules/board_util.h"

// The shape of every line that can pass through a stone, as BoardUtil finds it when no gap is forbidden.
//
// A shape depends on five cells each way, and on none beyond the first that is blocked by the opponent or the
// edge. That leaves 63 cases a side, so the shapes take 4 KiB and stay in the nearest cache.
class ShapeTable {
 public:
  static constexpr int Reach = BoardUtil::edgeLength;

  // The shared tables, filled on first use.
  static const ShapeTable& For(bool overlineWins);

  explicit ShapeTable(bool overlineWins);

  // One way in which a two or a three of either kind grows into a four: the gaps to fill, as steps from the stone,
  // and what the line becomes with each. Only a two has a second.
  struct Growth {
    std::int8_t gap = 0;
    LineShape grown = LineShape::None;
  };
  using WayToFour = std::array<Growth, 2>;

  // Bit 0 of each mask is the cell five steps backward, and bit 10 the cell five steps forward. The stone's own
  // bit is not read.
  LineShape Find(std::uint32_t own, std::uint32_t blocked) const { return shapes_[Index(own, blocked)]; }
  WayToFour FindWayToFour(std::uint32_t own, std::uint32_t blocked) const { return ways_[Index(own, blocked)]; }

 private:
  // A side's case has a bit for each open cell, nearest first and set for a stone, and then a closing 1.
  static constexpr unsigned CaseCount = 1U << (Reach + 1);
  static constexpr unsigned SideMask = (1U << Reach) - 1;

  static constexpr unsigned SideBits(std::uint32_t own, std::uint32_t blocked) {
    return (own & SideMask) | (blocked & SideMask) << Reach;
  }

  unsigned Index(std::uint32_t own, std::uint32_t blocked) const {
    constexpr int Ahead = Reach + 1;
    return backwardCases_[SideBits(own, blocked)] * CaseCount + forwardCases_[SideBits(own >> Ahead, blocked >> Ahead)];
  }

  std::array<std::uint8_t, 1U << 2 * Reach> backwardCases_{};  // both by SideBits
  std::array<std::uint8_t, 1U << 2 * Reach> forwardCases_{};
  std::array<LineShape, CaseCount * CaseCount> shapes_{};
  std::array<WayToFour, CaseCount * CaseCount> ways_{};
};
