#pragma once

#include <vector>

#include "core/puzzles/puzzle.h"

enum class PuzzleFlaw {
  None,
  OutsideLimits,  // not 4 to 9 stones a side, or one on the outer lines
  WrongAnswer,    // the defender replies otherwise, or the puzzle is not cleared on exactly the last ply
  WhiteHasFive,   // after one of Black's moves White could simply win
  ShorterWin,     // some choice of moves clears it sooner
};

// Plays the puzzle as the game does, against the real defender, and names the first thing wrong with it.
PuzzleFlaw FindFlaw(const Puzzle& puzzle);

// The same for two puzzles exactly when the stones of one are those of the other turned, mirrored or shifted.
using PuzzleFingerprint = std::vector<IntVector2>;
PuzzleFingerprint Fingerprint(const Puzzle& puzzle);
