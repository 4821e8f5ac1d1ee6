#include "core/puzzles/puzzle_maker.h"

#include <utility>

namespace {

constexpr int TurnCountMax = 20;

// The generator shows its rows from the top and a table is read from the bottom, so a puzzle is its position
// upside down. The defender scans in row order and can tell the difference: the checks come after this.
constexpr IntVector2 AsLoaded(IntVector2 point) { return {point.x, BoardSize - 1 - point.y}; }

}  // namespace

PuzzleMaker::PuzzleMaker(int plies, RandomRange random) : stageGen_(TurnCountMax, plies, true, std::move(random)) {}

void PuzzleMaker::SetPlies(int plies) { stageGen_.Configure(TurnCountMax, plies, true); }

std::optional<Puzzle> PuzzleMaker::Attempt() {
  const Cells cells = stageGen_.Generate(false);
  if (cells.GetMoveCount() == 0 || cells.SideToMove() != CellState::Black) return std::nullopt;

  Puzzle puzzle;
  for (const IntVector2 stone : cells.GetMoveLog()) puzzle.stones[AsLoaded(stone)] = cells[stone];
  for (const IntVector2 move : stageGen_.GetProcedure()) puzzle.answer.push_back(AsLoaded(move));
  if (FindFlaw(puzzle) != PuzzleFlaw::None || !kept_.insert(Fingerprint(puzzle)).second) return std::nullopt;
  return puzzle;
}
