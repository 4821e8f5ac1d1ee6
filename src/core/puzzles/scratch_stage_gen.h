#pragma once

#include <vector>

#include "core/players/random.h"
#include "core/search/checkmate_explorer.h"

// Finds raw material for puzzles: it plays a random, quiet game until the side to move has a forced win.
class ScratchStageGen {
 public:
  // Gives a game up at `maxTurnCount` stones. The win comes at `depthMax`, or no later unless `strictDepth`.
  ScratchStageGen(int maxTurnCount, int depthMax, bool strictDepth, RandomRange random = SeededRandom());

  void Configure(int turnCountMax, int depthMax, bool strictDepth);

  // One attempt: the position found, or an empty one. The rule decides only which moves are quiet; the win is
  // always sought, and the position returned, under free style.
  Cells Generate(bool isRenjuRule);

  // The winning line of the position last found.
  const std::vector<IntVector2>& GetProcedure() const { return solver_.GetProcedure(); }

  // The empty points within `width` steps of a stone, row by row.
  static std::vector<IntVector2> DetermineNextMoves(const Cells& cells, int width);

 private:
  bool HasWantedWin(const Cells& cells);

  CheckmateExplorer solver_;
  RandomRange random_;
  int turnCountMax_;
  int depthMax_;
  bool strictDepth_;
};
