/*
 * Works out every shape in advance by asking BoardUtil about a real line through the centre. The
 * constructor first maps raw side masks to side cases, then lays out each pair of cases around one
 * stone and records its shape and its way to a four. One board serves for all of them, so a stone
 * tried on it must be lifted again.
 */
#include "core/search/shape_table.h"

#include <bit>

namespace {

constexpr int Reach = ShapeTable::Reach;

// White is the colour whose gaps are never forbidden, and whose overline can win.
constexpr CellState Own = CellState::White;

// Both masks have the nearest cell in bit 0.
std::uint8_t CaseOf(unsigned own, unsigned blocked) {
  // With stones at distances 1 and 3 and a block at 4, this gives 8 | 5 = 13. Where nothing is
  // blocked, bit Reach closes the case instead.
  const unsigned closing = 1U << std::countr_zero(blocked | 1U << Reach);
  return closing | (own & (closing - 1));
}

unsigned Mirrored(unsigned side) {
  unsigned mirrored = 0;
  for (int i = 0; i < Reach; ++i) mirrored |= (side >> i & 1) << (Reach - 1 - i);
  return mirrored;
}

void LayOut(Cells& cells, int side, unsigned sideCase) {
  for (int distance = 1; distance <= Reach; ++distance, sideCase >>= 1) {
    const CellState open = (sideCase & 1) != 0 ? Own : CellState::None;
    // Once only the closing 1 is left, this cell and those beyond it go to the opponent.
    cells[Centre + Step(Direction::Horizon) * (side * distance)] = sideCase > 1 ? open : Opponent(Own);
  }
}

LineShape ShapeOf(Cells& cells) { return BoardUtil::ComputeShape(cells, Centre, Direction::Horizon, Own); }

ShapeTable::WayToFour WayToFourOf(Cells& cells) {
  const LineShape shape = ShapeOf(cells);
  if (!NeedsGap(shape)) return {};
  const Line run = BoardUtil::ComputeContinuousStonesLine(cells, Centre, Own, Direction::Horizon);
  for (const int x : {run.minX - 1, run.maxX + 1}) {
    if (!cells.Move(x, Centre.y, Own)) continue;
    const ShapeTable::Growth first{static_cast<std::int8_t>(x - Centre.x), ShapeOf(cells)};
    // A gap counts only if filling it leads straight up from this shape. The recursion then looks
    // for the next gap from the grown line, still measured from the centre.
    const bool serves = OneStoneShortOf(first.grown) == shape;
    const ShapeTable::Growth second = serves ? WayToFourOf(cells).front() : ShapeTable::Growth{};
    cells.Undo();
    if (serves) return {first, second};
  }
  return {};
}

}  // namespace

const ShapeTable& ShapeTable::For(bool overlineWins) {
  static const ShapeTable exactlyFive(false);
  static const ShapeTable fiveOrMore(true);
  return overlineWins ? fiveOrMore : exactlyFive;
}

ShapeTable::ShapeTable(bool overlineWins) {
  for (unsigned own = 0; own <= SideMask; ++own) {
    for (unsigned blocked = 0; blocked <= SideMask; ++blocked) {
      forwardCases_[SideBits(own, blocked)] = CaseOf(own, blocked);
      backwardCases_[SideBits(own, blocked)] = CaseOf(Mirrored(own), Mirrored(blocked));
    }
  }

  Cells cells(Rule{.type = overlineWins ? RuleType::Renju : RuleType::Tessik});
  cells.Move(Centre, Own);
  // Case 0 has no closing 1, so CaseOf never yields it.
  for (unsigned backward = 1; backward < CaseCount; ++backward) {
    LayOut(cells, -1, backward);
    for (unsigned forward = 1; forward < CaseCount; ++forward) {
      LayOut(cells, +1, forward);
      shapes_[backward * CaseCount + forward] = ShapeOf(cells);
      ways_[backward * CaseCount + forward] = WayToFourOf(cells);
    }
  }
}
