/*
 * Finds the best moves by a depth-limited negamax that recomputes every score from the board
 * itself. Run searches from the side to move; at each node Search ranks the candidates, tries the
 * first few on the shared board and takes each one back before the next. Every helper that places
 * a stone must therefore leave the board as it found it. The position needs at least one stone,
 * since candidates are the empty neighbours of stones and Search reads the first of them
 * unchecked.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "core/players/greedy_alpha_beta_ai.h"
#include "core/rules/board_util.h"

// The yardstick for GreedyAlphaBetaAI: the same search with every pattern found by walking the board, and
// nothing kept from one node to the next. The tests compare their answers, the benchmark their speed.
class PlainSearch {
 public:
  PlainSearch(const Cells& cells, int maxDepth, std::size_t maxChild)
      : cells_(cells), maxDepth_(maxDepth), maxChild_(maxChild) {}

  // The moves that were in turn the best so far, best first.
  std::vector<ValuedMove> Run() {
    best_.clear();
    Search(cells_.SideToMove(), maxDepth_, -AIBase::Inf, AIBase::Inf);
    return best_;
  }

 private:
  static constexpr int Won = GreedyAlphaBetaAI::GameEndThreshold;
  static constexpr int QuiescenceDepth = 5;

  // Negamax: values are the mover's. Below depth 0 only blocks are searched.
  int Search(CellState color, int depth, int alpha, int beta) {
    if (cells_.IsFull()) return 0;
    std::vector<ValuedMove> moves = Ranked(color);
    const ValuedMove top = moves.front();
    if (depth > 0 && top.value >= Won) return Note(color, depth, top.move, Won);
    if (depth <= 0) {
      // The mover's best point counts a tenth more because it has the turn: 100 against the
      // opponent's 40 stands at 110 - 40 = 70.
      const int standing = static_cast<int>(top.value * 1.1) - Ranked(Opponent(color)).front().value;
      if (depth == -QuiescenceDepth) return standing;
      alpha = std::max(alpha, standing);
      if (alpha >= beta) return alpha;
      moves = Candidates();
      // Keeps the points where the opponent would get a five, a four or a winning overline. This
      // list is in candidate order, not ranked, and maxChild_ cuts it all the same.
      std::erase_if(moves, [&](const ValuedMove& block) { return !IsDecisive(block.move, Opponent(color)); });
    }
    for (std::size_t i = 0; i < std::min(moves.size(), maxChild_) && alpha < beta; ++i) {
      cells_.Move(moves[i].move, color);
      const int value = -Search(Opponent(color), depth - 1, -beta, -alpha);
      cells_.Undo();
      if (value > alpha) alpha = Note(color, depth, moves[i].move, value);
    }
    return alpha;
  }

  int Note(CellState color, int depth, IntVector2 move, int value) {
    // Only root moves are kept, each new best going in front. Values are stored from Black's side,
    // so a White move worth 30 is noted as -30.
    if (depth == maxDepth_) best_.insert(best_.begin(), {move, color == CellState::Black ? value : -value});
    return value;
  }

  std::vector<ValuedMove> Candidates() const {
    std::vector<ValuedMove> moves;
    moves.reserve(PointCount);
    for (const IntVector2 point : GreedyAlphaBetaAI::EvaluateOrder) {
      if (cells_[point] == CellState::None && BoardUtil::HasAdjacentStone(cells_, point, 1)) moves.push_back({point});
    }
    return moves;
  }

  std::vector<ValuedMove> Ranked(CellState color) {
    std::vector<ValuedMove> moves = Candidates();
    for (auto& [move, value] : moves)
      value = MoveScore::OfPoint(move, Score(move, color), Score(move, Opponent(color)));
    // Sorting upwards and then reversing puts equal values in the reverse of their candidate
    // order: A=5, B=5, C=9 becomes C, B, A. A stable downward sort would give C, A, B and, with a
    // narrow maxChild_, search other moves.
    std::ranges::stable_sort(moves, {}, &ValuedMove::value);
    std::ranges::reverse(moves);
    return moves;
  }

  MoveScore::Stone Score(IntVector2 point, CellState color) {
    cells_.Move(point, color);
    BoardUtil::ComputeChains(cells_, color, point);
    // The counts belong to the ply just played, so they must be copied before Undo takes it back.
    const ChainCounts counts = cells_.GetChainCounts();
    cells_.Undo();
    return MoveScore::OfStone(counts, color, cells_.GetRule());
  }

  bool IsDecisive(IntVector2 point, CellState color) {
    // Writes the cell directly, without an entry in the move log, so the point must be empty and
    // has to be cleared by hand below.
    cells_[point] = color;
    const bool decisive = std::ranges::any_of(Directions, [&](Direction dir) {
      return BoardUtil::CheckFive(cells_, point, dir, color) || BoardUtil::CheckFour(cells_, point, dir, color) ||
             (cells_.GetRule().OverlineWins(color) && BoardUtil::CheckOverSix(cells_, point, dir, color));
    });
    cells_[point] = CellState::None;
    return decisive;
  }

  Cells cells_;
  int maxDepth_;
  std::size_t maxChild_;
  std::vector<ValuedMove> best_;
};
