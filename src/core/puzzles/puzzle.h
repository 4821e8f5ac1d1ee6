#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/cells.h"

// A position that Black, to move, wins by force, and the line that does it.
//
// Its text is one line of 18 fields: a number, the side to move, the rows from the bottom, and the answer.
//
//   // 1,1,000000000000000, ... ,000000000000000,G:9_E:11_H:9_
struct Puzzle {
  Grid<CellState> stones{CellState::None};  // as many Black as White
  std::vector<IntVector2> answer;           // Black, White, Black and so on

  // The stones in the order they are laid out: Black and White in turn, each colour row by row.
  std::vector<IntVector2> LayOut() const;

  // The position under the free-style rule, which is how puzzles are played.
  Cells Position() const { return Cells(LayOut()); }

  bool operator==(const Puzzle&) const = default;
};

std::string ComposePuzzle(const Puzzle& puzzle, int number);

// Nothing unless the text has fifteen good rows, as many Black stones as White, and an answer on the board.
std::optional<Puzzle> ParsePuzzle(std::string_view text);

// The last field's form: for each move a column letter, ':', a row number from 1, and '_'. Ends at a NoMove.
std::string ComposeAnswer(std::span<const IntVector2> moves);

// The items of a table's file, which has one a line.
std::vector<std::string> SplitPuzzleTable(std::string_view table);
