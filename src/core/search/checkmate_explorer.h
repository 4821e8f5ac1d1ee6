#pragma once

#include <stop_token>
#include <vector>

#include "core/board/cells.h"

class SearchBoard;

// The forced-win search behind the puzzles. The attacker plays only threes and fours, the defender only blocks,
// and the attacker has won once a single move makes two threats.
class CheckmateExplorer {
 public:
  static constexpr int NoWin = -1;

  // The depth at which the attack wins against the longest resistance, or NoWin if it doesn't by `depthMax`.
  // `color` moves first, at `depth` (1 or more): it attacks if that is odd and defends if it is even.
  int Explore(const Cells& cells, CellState color, int depthMax, int depth = 1, std::stop_token stop = {});

  // The line of the last search: `depthMax` entries, one for each depth from 1, NoMove where there was no move.
  const std::vector<IntVector2>& GetProcedure() const { return foundProcedure_; }

  // The points that the search considers, row by row: those empty and within two steps of a stone.
  static std::vector<IntVector2> DetermineNextMoves(const Cells& cells);

  // Both judge the stone just played at `move`. An open four or a five alone is neither.
  static bool IsWonState(Cells& cells, CellState color, IntVector2 move);
  static bool IsThreatMove(Cells& cells, CellState color, IntVector2 move);

  // The same two judgements, from a stone's counts.
  static bool IsWonState(ChainCounts counts);
  static bool IsThreatMove(ChainCounts counts);

 private:
  int Search(SearchBoard& board, CellState color, int depth);
  int SearchAfter(SearchBoard& board, IntVector2 move, CellState color, int depth);
  int Attack(SearchBoard& board, CellState color, int depth);
  int Defend(SearchBoard& board, CellState color, int depth);

  std::vector<IntVector2> foundProcedure_;
  std::stop_token stop_;
};
