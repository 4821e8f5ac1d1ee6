#pragma once

#include <optional>
#include <set>

#include "core/puzzles/puzzle_checks.h"
#include "core/puzzles/scratch_stage_gen.h"

// Makes puzzles fit to ship: of the generator's positions it keeps those that have Black to move, have no flaw,
// and are unlike any it kept before. The same random numbers give the same puzzles.
class PuzzleMaker {
 public:
  // `plies` is the length of the answers: 1, 3 or 5.
  explicit PuzzleMaker(int plies, RandomRange random = SeededRandom());

  // Makes the puzzles from here on of another length. They still repeat none of the earlier ones.
  void SetPlies(int plies);

  // Plays one game, which takes well under a frame. Most come to nothing.
  std::optional<Puzzle> Attempt();

 private:
  ScratchStageGen stageGen_;
  std::set<PuzzleFingerprint> kept_;
};
