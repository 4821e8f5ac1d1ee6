#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/puzzles/puzzle.h"

// The built-in puzzles, a table of texts for each difficulty. A table is read when it is first asked for.
class StageData {
 public:
  using Table = std::vector<std::string>;

  static const Table& stageDataEasy();
  static const Table& stageDataNormal();
  static const Table& stageDataHard();
  static const Table& stageDataMaster();

  // The table of the current difficulty, whether or not anyone has chosen one yet.
  static const Table& stageData();
  static int STAGE_MAX() { return static_cast<int>(stageData().size()); }

  // Counted from 1. Nothing when the table has no such item, or a damaged one.
  static std::optional<Puzzle> PuzzleOf(int stageNum);

  // Makes the current difficulty's table the active one. A difficulty that does not exist changes nothing.
  static void DifficulteChange();

 private:
  static inline const Table& (*active_)() = stageDataEasy;
};
