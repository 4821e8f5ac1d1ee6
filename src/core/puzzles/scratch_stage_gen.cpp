/*
 * Plays a random game of quiet moves and stops at the first position where the solver finds a win
 * of the wanted length. Each turn rebuilds the position, asks the solver, and only then picks a
 * quiet move near the stones. The winning line stays in the solver, so it has to be read before
 * the next attempt.
 */
#include "core/puzzles/scratch_stage_gen.h"

#include <utility>

#include "core/rules/board_util.h"
#include "core/search/search_board.h"

namespace {

// No win is looked for among fewer stones.
constexpr int FewestStones = 7;

// A quiet move threatens nothing, yet builds towards a threat or spoils one of the opponent's.
bool IsQuiet(SearchBoard& board, IntVector2 point, CellState color) {
  using enum ChainPattern;
  const ChainCounts own = board.CountsAt(point, color);
  if (own.Has(Four, SleepFour, Three)) return false;
  return own.Has(Two, SleepThree) || board.CountsAt(point, Opponent(color)).Has(Three, SleepFour);
}

}  // namespace

ScratchStageGen::ScratchStageGen(int maxTurnCount, int depthMax, bool strictDepth, RandomRange random)
    : random_(std::move(random)), turnCountMax_(maxTurnCount), depthMax_(depthMax), strictDepth_(strictDepth) {}

void ScratchStageGen::Configure(int turnCountMax, int depthMax, bool strictDepth) {
  turnCountMax_ = turnCountMax;
  depthMax_ = depthMax;
  strictDepth_ = strictDepth;
}

Cells ScratchStageGen::Generate(bool isRenjuRule) {
  SearchBoard board(Cells(Rule{.type = isRenjuRule ? RuleType::Renju : RuleType::Tessik}));
  board.Move(Centre, CellState::Black);
  board.Move(Centre + IntVector2{random_(0, 2), 1}, CellState::White);

  // The loop ends before a position at the limit is looked at: with a limit of 20, wins are sought
  // at 7 to 19 stones.
  while (board.Position().GetMoveCount() < turnCountMax_) {
    // Only the move log is handed over, so the copy drops the rule that `board` plays under.
    const Cells cells(board.Position().GetMoveLog());
    if (cells.GetMoveCount() >= FewestStones && HasWantedWin(cells)) return cells;

    std::vector<IntVector2> moves = DetermineNextMoves(cells, 1);
    std::erase_if(moves, [&](IntVector2 point) { return !IsQuiet(board, point, cells.SideToMove()); });
    if (moves.empty()) break;
    // The draw must exclude its upper bound, since the size is one past the last index.
    board.Move(moves[random_(0, static_cast<int>(moves.size()))], cells.SideToMove());
  }
  return {};
}

std::vector<IntVector2> ScratchStageGen::DetermineNextMoves(const Cells& cells, int width) {
  return BoardUtil::EmptyPointsNearStones(cells, width);
}

bool ScratchStageGen::HasWantedWin(const Cells& cells) {
  const int depth = solver_.Explore(cells, cells.SideToMove(), depthMax_);
  // A strict search for 3 turns down a win found at ply 1.
  return strictDepth_ ? depth == depthMax_ : depth != CheckmateExplorer::NoWin;
}
