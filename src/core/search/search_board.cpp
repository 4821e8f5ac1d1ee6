#include "core/search/search_board.h"

#include <algorithm>

namespace {

constexpr int ReservedPlies = 16;

}  // namespace

SearchBoard::SearchBoard(const Cells& cells)
    : cells_(cells),
      restrictsBlack_(cells.GetRule().Restricts(CellState::Black)),
      lines_{LineMasks(cells.GetRule().OverlineWins(CellState::Black)),
             LineMasks(cells.GetRule().OverlineWins(CellState::White))} {
  plies_.reserve(1 + ReservedPlies);
  ply_ = &plies_.emplace_back();
  for (const IntVector2 point : cells.GetMoveLog()) Place(point, cells[point]);
}

void SearchBoard::Move(IntVector2 point, CellState color) {
  cells_.Move(point, color);
  ply_ = &plies_.emplace_back(*ply_);
  Place(point, color);
}

void SearchBoard::Undo() {
  const IntVector2 point = cells_.GetLatestMove();
  Toggle(point, cells_[point]);
  cells_.Undo();
  plies_.pop_back();
  ply_ = &plies_.back();
}

void SearchBoard::Toggle(IntVector2 point, CellState color) {
  lines_[GetColorIndex(color)].ToggleOwn(point);
  lines_[GetColorIndex(Opponent(color))].ToggleOpponent(point);
}

void SearchBoard::Place(IntVector2 point, CellState color) {
  Toggle(point, color);
  Ply& ply = *ply_;
#pragma GCC unroll 4
  for (const Direction dir : Directions) {
    for (const CellState viewer : Colors) {
      Grid<Shapes>& shapes = ply.shapes[GetColorIndex(viewer)];
      lines_[GetColorIndex(viewer)].ForEachInReach(
          point, dir, [&](IntVector2 neighbour, LineShape shape) { shapes[neighbour][static_cast<int>(dir)] = shape; });
    }
#pragma GCC unroll 5
    for (int offset = -MaxWidth; offset <= MaxWidth; ++offset) {
      const IntVector2 neighbour = point + Step(dir) * offset;
      if (IsOnBoard(neighbour)) ply.distances[neighbour] = std::min<int>(ply.distances[neighbour], std::abs(offset));
    }
  }
}

ChainCounts SearchBoard::CountWithCare(IntVector2 point, CellState color) {
  const Shapes& shapes = ShapesAt(point, color);
  const bool inDoubt = color == CellState::Black && restrictsBlack_;
  return CountLines([&](Direction dir) {
    const LineShape shape = shapes[static_cast<int>(dir)];
    if (!inDoubt || !NeedsGap(shape) || HasClearWayToFour(point, dir)) return shape;
    return ConfirmForBlack(point, dir, shape, LineShape::Two);
  });
}

// Settles most lines at a glance. Stones along one line change nothing across it, so the shapes kept for its gaps
// still hold in the other three directions.
bool SearchBoard::HasClearWayToFour(IntVector2 point, Direction dir) const {
  for (const auto [gap, grown] : lines_[GetColorIndex(CellState::Black)].WayToFourAt(point, dir)) {
    if (grown == LineShape::None) break;
    Shapes shapes = ShapesAt(point + Step(dir) * gap, CellState::Black);
    shapes[static_cast<int>(dir)] = grown;
    if (cells_.GetRule().Forbids(Sum(shapes), CellState::Black)) return false;
  }
  return true;
}

// What is left of the `hoped` shape, down to `lowest`, once forbidden gaps are ruled out. A stone in a gap joins
// the run through `point`, so its own shape on this line tells what the run has become.
LineShape SearchBoard::ConfirmForBlack(IntVector2 point, Direction dir, LineShape hoped, LineShape lowest) {
  if (hoped < lowest) return LineShape::None;
  if (!NeedsGap(hoped)) return hoped;

  LineMasks& black = lines_[GetColorIndex(CellState::Black)];
  LineShape best = LineShape::None;
  black.ToggleOwn(point);
  for (const int side : Sides) {
    const IntVector2 gap = black.GapAt(point, dir, side);
    if (gap == NoMove) continue;
    const LineShape grown = black.ShapeAt(gap, dir);
    const LineShape shape = OneStoneShortOf(grown);
    if (shape <= best || shape < lowest || IsForbiddenToBlack(gap)) continue;
    if (ConfirmForBlack(gap, dir, grown, LineShape::Three) == grown) best = shape;
    if (best == hoped) break;
  }
  black.ToggleOwn(point);
  return best;
}

bool SearchBoard::IsForbiddenToBlack(IntVector2 point) {
  const LineMasks& black = lines_[GetColorIndex(CellState::Black)];
  const Rule& rule = cells_.GetRule();

  // Confirming only takes threes away, so a point that is allowed before it is allowed after.
  Shapes hoped;
#pragma GCC unroll 4
  for (const Direction dir : Directions) hoped[static_cast<int>(dir)] = black.ShapeAt(point, dir);
  if (!rule.Forbids(Sum(hoped), CellState::Black)) return false;

  const auto confirmed = [&](Direction dir) {
    return ConfirmForBlack(point, dir, hoped[static_cast<int>(dir)], LineShape::Three);
  };
  return rule.Forbids(CountLines(confirmed), CellState::Black);
}
