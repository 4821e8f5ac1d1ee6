/*
 * Replays a move list into a position and prints positions as text.
 */
#include "core/board/cells.h"

#include <string_view>

namespace {

// `marks` is indexed by CellState.
std::string Dump(const Cells& cells, const std::array<std::string_view, 3>& marks) {
  std::string text = " -";
  for (int x = 0; x < BoardSize; ++x) text += {' ', static_cast<char>('A' + x)};
  text += '\n';
  // Row numbers grow upward, so the highest is written first.
  for (int y = BoardSize - 1; y >= 0; --y) {
    for (int x = 0; x < BoardSize; ++x) text += marks[static_cast<int>(cells[{x, y}])];
    text += '\n';
  }
  return text;
}

}  // namespace

Cells::Cells(std::span<const IntVector2> moves, const Rule& rule) : rule_(rule) {
  // The colour follows the number of stones laid, so after a refused point the same side gets the
  // next one.
  for (const IntVector2 move : moves) Move(move, SideToMove());
}

std::string Cells::Show() const { return Dump(*this, {"1", "2", "0"}); }

std::string Cells::DebugShow() const { return Dump(*this, {" o", " x", " +"}); }
