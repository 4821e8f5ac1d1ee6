#pragma once

#include <array>
#include <cstdint>

#include "core/board/direction.h"
#include "core/rules/chain_counts.h"

// The one thing that a line counts for, weakest first.
enum class LineShape : std::uint8_t { None, Two, SleepThree, Three, SleepFour, TwoSleepFours, Four, OverSix, Five };

// Indexed by LineShape.
inline constexpr std::array<ChainCounts, 9> LineShapeCounts{{
    {},
    {ChainPattern::Two, 1},
    {ChainPattern::SleepThree, 1},
    {ChainPattern::Three, 1},
    {ChainPattern::SleepFour, 1},
    {ChainPattern::SleepFour, 2},
    {ChainPattern::Four, 1},
    {ChainPattern::OverSix, 1},
    {ChainPattern::Five, 1},
}};

constexpr ChainCounts CountsOf(LineShape shape) { return LineShapeCounts[static_cast<int>(shape)]; }

// Whether the shape is only a promise, which a forbidden gap can break.
constexpr bool NeedsGap(LineShape shape) { return shape >= LineShape::Two && shape <= LineShape::Three; }

// What a line is, given what one more stone makes of it.
constexpr LineShape OneStoneShortOf(LineShape grown) {
  switch (grown) {
    case LineShape::Four: return LineShape::Three;
    case LineShape::TwoSleepFours:
    case LineShape::SleepFour: return LineShape::SleepThree;
    case LineShape::Three: return LineShape::Two;
    default: return LineShape::None;
  }
}

// A stone's counts from the shapes of its four lines. A five ends the count, and overlines count as one.
template <typename ShapeAlong>
constexpr ChainCounts CountLines(ShapeAlong shapeAlong) {
  ChainCounts counts;
#pragma GCC unroll 4
  for (const Direction dir : Directions) {
    const LineShape shape = shapeAlong(dir);
    if (shape != LineShape::OverSix || !counts.Has(ChainPattern::OverSix)) counts += CountsOf(shape);
    if (shape == LineShape::Five) break;
  }
  return counts;
}
