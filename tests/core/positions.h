#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "core/board/cells.h"
#include "core/players/levels.h"
#include "core/rules/board_util.h"
#include "core/text/kifu_record.h"

// Short ways to set up positions. Points are written as in a saved game: "77#8A".

inline constexpr Rule FreeStyle{};
inline constexpr Rule Renju{.type = RuleType::Renju};
inline constexpr Rule AllForbidden{RuleType::Custom, {true, true, true}, {true, true, true}};

inline void PrintTo(IntVector2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

inline std::vector<IntVector2> Points(std::string_view text) { return ParseMoves(text).value(); }
inline IntVector2 Point(std::string_view text) { return Points(text).front(); }

inline Cells Stones(std::string_view black, std::string_view white, const Rule& rule = {}) {
  Cells cells(rule);
  for (const IntVector2 point : Points(black)) cells.Move(point, CellState::Black);
  for (const IntVector2 point : Points(white)) cells.Move(point, CellState::White);
  return cells;
}

// One row through the centre: P is the stone there, X are its own stones and O the opponent's.
inline Cells Row(std::string_view picture, CellState color, const Rule& rule = {}) {
  Cells cells(rule);
  IntVector2 point{Centre.x - static_cast<int>(picture.find('P')), Centre.y};
  for (const char mark : picture) {
    if (mark == 'X' || mark == 'O') cells.Move(point, mark == 'X' ? color : Opponent(color));
    ++point.x;
  }
  cells.Move(Centre, color);
  return cells;
}

// The positions of a game between two middling players, from the third stone until one of them can win.
inline std::vector<Cells> PlayedGame(const Rule& rule, int seed, int mostStones) {
  const auto black = MakeComputerPlayer(3 + seed % 3, SeededRandom(seed));
  const auto white = MakeComputerPlayer(3 + seed / 3 % 3, SeededRandom(~seed));
  std::vector<Cells> positions;
  for (Cells cells(rule); cells.GetMoveCount() < mostStones;) {
    const CellState color = cells.SideToMove();
    const IntVector2 move = (color == CellState::Black ? black : white)->Decide(cells, color);
    cells.Move(move, color);
    BoardUtil::ComputeChains(cells, color, move);
    if (rule.Wins(cells.GetChainCounts(), color)) break;
    if (cells.GetMoveCount() >= 3) positions.push_back(cells);
  }
  return positions;
}
