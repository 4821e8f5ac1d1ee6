/*
 * Looks for a forced win by threats. Odd depths attack and even ones defend, each playing a move
 * and searching the other side one ply deeper. An attack wins where one stone makes two threats; a
 * defence fails when every blocking reply still loses. The result is the ply of the win, and
 * `foundProcedure_` holds the line, one slot a ply, rewritten as branches are tried.
 */
#include "core/search/checkmate_explorer.h"

#include <algorithm>
#include <utility>

#include "core/rules/board_util.h"
#include "core/search/search_board.h"

namespace {

// No three or four is made further than this from a stone.
constexpr int SearchWidth = 2;

bool MustBeBlocked(SearchBoard& board, IntVector2 point, CellState color) {
  return board.CountsAt(point, color).Has(ChainPattern::Five, ChainPattern::Four);
}

int CountThreats(ChainCounts counts) { return counts[ChainPattern::SleepFour] + counts[ChainPattern::Three]; }

ChainCounts CountsOfPlayed(Cells& cells, CellState color, IntVector2 move) {
  // `move` must already stand on the board. Stopping at Three is enough, since the threats counted
  // are SleepFour and Three.
  BoardUtil::ComputeChains(cells, color, move, ChainPattern::Three);
  return cells.GetChainCounts();
}

}  // namespace

int CheckmateExplorer::Explore(const Cells& cells, CellState color, int depthMax, int depth, std::stop_token stop) {
  // The length doubles as the depth limit that SearchAfter tests.
  foundProcedure_.assign(std::max(depthMax, 0), NoMove);
  stop_ = std::move(stop);
  SearchBoard board(cells);
  return depth >= 1 && depth <= depthMax ? Search(board, color, depth) : NoWin;
}

std::vector<IntVector2> CheckmateExplorer::DetermineNextMoves(const Cells& cells) {
  return BoardUtil::EmptyPointsNearStones(cells, SearchWidth);
}

bool CheckmateExplorer::IsWonState(Cells& cells, CellState color, IntVector2 move) {
  return IsWonState(CountsOfPlayed(cells, color, move));
}

bool CheckmateExplorer::IsThreatMove(Cells& cells, CellState color, IntVector2 move) {
  return IsThreatMove(CountsOfPlayed(cells, color, move));
}

bool CheckmateExplorer::IsWonState(ChainCounts counts) { return CountThreats(counts) > 1; }

bool CheckmateExplorer::IsThreatMove(ChainCounts counts) { return CountThreats(counts) > 0; }

int CheckmateExplorer::Search(SearchBoard& board, CellState color, int depth) {
  return depth % 2 == 1 ? Attack(board, color, depth) : Defend(board, color, depth);
}

int CheckmateExplorer::SearchAfter(SearchBoard& board, IntVector2 move, CellState color, int depth) {
  // A stopped search answers NoWin too, so that answer alone does not prove there is no win.
  if (depth == std::ssize(foundProcedure_) || stop_.stop_requested()) return NoWin;
  board.Move(move, color);
  const int result = Search(board, Opponent(color), depth + 1);
  board.Undo();
  return result;
}

int CheckmateExplorer::Attack(SearchBoard& board, CellState color, int depth) {
  std::vector<IntVector2> threats;
  bool won = false;
  for (const IntVector2 point : AllPoints) {
    if (!board.IsNearStone(point, SearchWidth)) continue;
    // The defender's own threat outruns a double threat, but those met before it are still worth a try.
    if (MustBeBlocked(board, point, Opponent(color))) {
      won = false;
      break;
    }
    const ChainCounts counts = board.CountsAt(point, color);
    if (IsWonState(counts)) {
      foundProcedure_[depth - 1] = point;
      // The scan goes on after a win, because a threat of the defender at a later point cancels
      // it.
      won = true;
    } else if (IsThreatMove(counts)) {
      threats.push_back(point);
    }
  }
  if (won) return depth;

  // The first threat that wins is taken, even if a later one would win sooner.
  for (const IntVector2 threat : threats) {
    const int result = SearchAfter(board, threat, color, depth);
    if (result == NoWin) continue;
    foundProcedure_[depth - 1] = threat;
    return result;
  }
  return NoWin;
}

int CheckmateExplorer::Defend(SearchBoard& board, CellState color, int depth) {
  std::vector<IntVector2> longestLine;
  int longest = NoWin;
  for (const IntVector2 point : AllPoints) {
    // `color` is the defender here, so the points tried are those where the attacker would make a
    // Five or a Four.
    if (!board.IsNearStone(point, SearchWidth) || !MustBeBlocked(board, point, Opponent(color))) continue;
    const int result = SearchAfter(board, point, color, depth);
    foundProcedure_[depth - 1] = point;
    if (result == NoWin) {
      // One reply that escapes settles it. The slots up to that reply stay and the later ones are
      // emptied.
      std::fill(foundProcedure_.begin() + depth, foundProcedure_.end(), NoMove);
      return NoWin;
    }
    // The longest defence is kept: of replies that lose at plies 3 and 5, the one at 5.
    if (result > longest) {
      longest = result;
      longestLine = foundProcedure_;
    } else {
      // The search of this reply has overwritten the shared slots, so the best line is put back.
      foundProcedure_ = longestLine;
    }
  }
  return longest;
}
