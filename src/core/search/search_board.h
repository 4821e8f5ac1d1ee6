#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/board/cells.h"
#include "core/search/line_masks.h"

// A position to search on. It knows at all times what a stone of either colour would make on each empty point,
// and gives BoardUtil's answers without walking the board.
//
// A move changes shapes only on its own four lines, so it looks those up again and keeps the rest. The shapes
// are kept as if no gap were forbidden, because that can turn on stones anywhere; where the rule restricts
// Black, its twos and threes are confirmed when they are asked for.
class SearchBoard {
 public:
  // The furthest that IsNearStone sees.
  static constexpr int MaxWidth = 2;

  explicit SearchBoard(const Cells& cells = {});

  const Cells& Position() const { return cells_; }

  // The point must be empty. Neither allocates within sixteen plies of the first position.
  void Move(IntVector2 point, CellState color);
  void Undo();

  // Whether the point is empty and has a stone within `width` steps along one of the eight rays.
  bool IsNearStone(IntVector2 point, int width) const {
    const int distance = ply_->distances[point];
    return distance > 0 && distance <= width;
  }

  // What BoardUtil::ComputeChains would count, down to twos, for a stone on the empty point.
  ChainCounts CountsAt(IntVector2 point, CellState color) {
    using enum ChainPattern;
    const ChainCounts counts = Sum(ShapesAt(point, color));
    const bool inDoubt = color == CellState::Black && restrictsBlack_ && counts.Has(Two, SleepThree, Three);
    return inDoubt || counts.Has(Five, OverSix) ? CountWithCare(point, color) : counts;
  }

  // Whether a stone on the empty point would win or make an open four.
  bool IsDecisive(IntVector2 point, CellState color) const {
    const ChainCounts counts = Sum(ShapesAt(point, color));
    return counts.Has(ChainPattern::Four) || cells_.GetRule().Wins(counts, color);
  }

  SearchBoard(const SearchBoard&) = delete;
  SearchBoard& operator=(const SearchBoard&) = delete;
  SearchBoard(SearchBoard&&) = default;
  SearchBoard& operator=(SearchBoard&&) = default;

 private:
  using Shapes = std::array<LineShape, Directions.size()>;

  // Copying this for each move is cheaper than working the move back out of it.
  struct Ply {
    std::array<Grid<Shapes>, Colors.size()> shapes;  // stale on occupied points
    Grid<std::uint8_t> distances{MaxWidth + 1};      // to the nearest stone along a ray
  };

  static ChainCounts Sum(const Shapes& shapes) {
    ChainCounts counts;
#pragma GCC unroll 4
    for (const LineShape shape : shapes) counts += CountsOf(shape);
    return counts;
  }

  const Shapes& ShapesAt(IntVector2 point, CellState color) const { return ply_->shapes[GetColorIndex(color)][point]; }

  void Toggle(IntVector2 point, CellState color);
  void Place(IntVector2 point, CellState color);

  ChainCounts CountWithCare(IntVector2 point, CellState color);
  bool HasClearWayToFour(IntVector2 point, Direction dir) const;
  LineShape ConfirmForBlack(IntVector2 point, Direction dir, LineShape hoped, LineShape lowest);
  bool IsForbiddenToBlack(IntVector2 point);

  Cells cells_;
  bool restrictsBlack_;
  std::array<LineMasks, Colors.size()> lines_;
  std::vector<Ply> plies_;
  Ply* ply_;  // the last of them
};
