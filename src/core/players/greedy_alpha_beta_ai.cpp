/*
 * Searches by alpha-beta to a set depth, then lets qSearch follow blocking moves from there. Black
 * raises alpha and White lowers beta, so values keep Black's sign whoever is to move. Nodes share
 * board_ and nextMovesBuf_: a move is undone before the next is tried, and a node copies its moves
 * to a list for its own depth before it recurses. At the root, SetHintValues records the
 * improvements as they come.
 */
#include "core/players/greedy_alpha_beta_ai.h"

#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

// Having the move makes one's best point worth this much more than the opponent's.
constexpr double Initiative = 1.1;

constexpr int DrawValue = 0;

// Walks outward from the centre but fills the array from its end, so the centre comes last. A leg
// has leg / 2 + 1 steps, which gives 1, 1, 2, 2, 3, 3 and so on, with a quarter turn after each.
constexpr std::array<IntVector2, PointCount> InitEvaluateOrder() {
  std::array<IntVector2, PointCount> order;
  int left = PointCount;
  IntVector2 point = order[--left] = Centre;
  IntVector2 heading{1, 0};
  for (int leg = 0; left > 0; ++leg) {
    for (int step = 0; step <= leg / 2 && left > 0; ++step) point = order[--left] = point + heading;
    heading = {-heading.y, heading.x};
  }
  return order;
}

constexpr int ForBlack(CellState color, int value) { return color == CellState::Black ? value : -value; }

// Moves the bound that belongs to `color` up to `value`, if that is better for it.
bool Improve(CellState color, int& bound, int value) {
  // An equal value does not count, so the move tried first keeps its place.
  if (ForBlack(color, value) <= ForBlack(color, bound)) return false;
  bound = value;
  return true;
}

}  // namespace

constinit const std::array<IntVector2, PointCount> GreedyAlphaBetaAI::EvaluateOrder = InitEvaluateOrder();

void GreedyAlphaBetaAI::run(const Cells& cells, CellState color) {
  board_ = SearchBoard(cells);
  // A root child adds at most one entry, so the insertions in SetHintValues need no further
  // memory.
  valuesForHint_.reserve(std::min(maxChild_, PointCount));
  AlphaBeta(color, maxDepth_, -Inf, Inf);
  EndSecondStep();
}

int GreedyAlphaBetaAI::AlphaBeta(CellState color, int depth, int alpha, int beta) {
  if (IsOutOfTime()) return Inf;
  if (board_.Position().IsFull()) return DrawValue;
  if (depth == 0) return qSearch(color, QuiescenceDepth, alpha, beta);

  const bool isRoot = depth == maxDepth_;
  MoveList& children = evalMovesBuf_[depth];
  DetermineNextMoves(nextMovesBuf_);
  // A winning point settles the node without a search: 250,000,000 if Black is to move,
  // -250,000,000 if White is.
  if (ComputeValues(color, children) >= GameEndThreshold) {
    const int won = ForBlack(color, GameEndThreshold);
    if (isRoot) SetHintValues(children[0], won);
    return won;
  }

  int& bound = color == CellState::Black ? alpha : beta;
  for (const IntVector2 move : children) {
    board_.Move(move, color);
    const int value = AlphaBeta(Opponent(color), depth - 1, alpha, beta);
    board_.Undo();
    EndSecondStep();

    // A child that ran out of time before its first result hands back the open end of its window.
    const bool hasValue = std::abs(value) != Inf;
    if (hasValue && Improve(color, bound, value) && isRoot) SetHintValues(move, value);
    if (alpha >= beta) break;
  }
  return bound;
}

int GreedyAlphaBetaAI::qSearch(CellState color, int depth, int alpha, int beta) {
  if (board_.Position().IsFull()) return DrawValue;
  // Both EvaluateBoard and GenerateTacticalMoves read this list, so they must run before a
  // recursive call refills it.
  DetermineNextMoves(nextMovesBuf_);
  const int standing = ForBlack(color, EvaluateBoard(color));
  if (depth == 0) return standing;

  int& bound = color == CellState::Black ? alpha : beta;
  // The mover is not obliged to block, so the position as it stands already gives a first bound.
  Improve(color, bound, standing);
  if (alpha >= beta || IsOutOfTime()) return bound;

  MoveList& blocks = qMovesBuf_[depth];
  GenerateTacticalMoves(color, blocks);
  for (const IntVector2 move : blocks) {
    board_.Move(move, color);
    Improve(color, bound, qSearch(Opponent(color), depth - 1, alpha, beta));
    board_.Undo();
    if (alpha >= beta) break;
  }
  return bound;
}

void GreedyAlphaBetaAI::DetermineNextMoves(MoveList& moves) {
  moves.Select(EvaluateOrder, [this](IntVector2 point) { return board_.IsNearStone(point, 1); });
  // An empty board has no point near a stone; the centre then gives the search something to score.
  if (moves.Size() == 0) moves.Add(Centre);
}

int GreedyAlphaBetaAI::ComputeValues(CellState color, MoveList& children) {
  // A key is a score above its move's place in the list, so that the later of two equal moves sorts higher.
  constexpr int PlaceBits = 8;
  // Places run up to 224 and fit in the low 8 bits. Score 3 at place 5 gives 3 * 256 + 5 = 773,
  // and at place 6 it gives 774, which sorts ahead. The cast to uint8_t below recovers the place,
  // and the shift recovers the score.
  std::array<std::int64_t, PointCount> keys{};
  const int count = nextMovesBuf_.Size();
  for (int i = 0; i < count; ++i) keys[i] = std::int64_t{EvaluateMove(nextMovesBuf_[i], color)} << PlaceBits | i;

  const int kept = std::min(count, maxChild_);
  std::partial_sort(keys.begin(), keys.begin() + kept, keys.begin() + count, std::greater());
  children.Clear();
  for (int i = 0; i < kept; ++i) children.Add(nextMovesBuf_[static_cast<std::uint8_t>(keys[i])]);
  return static_cast<int>(keys[0] >> PlaceBits);
}

int GreedyAlphaBetaAI::EvaluateBoard(CellState color) {
  int myBest = -Inf;
  int theirBest = -Inf;
  for (const IntVector2 point : nextMovesBuf_) {
    const MoveScore::Stone mine = EvaluateStone(point, color);
    const MoveScore::Stone theirs = EvaluateStone(point, Opponent(color));
    myBest = std::max(myBest, MoveScore::OfPoint(point, mine, theirs));
    theirBest = std::max(theirBest, MoveScore::OfPoint(point, theirs, mine));
  }
  // With both bests at 100 the mover is ahead by 110 - 100 = 10.
  return static_cast<int>(myBest * Initiative) - theirBest;
}

void GreedyAlphaBetaAI::GenerateTacticalMoves(CellState color, MoveList& blocks) {
  blocks.Clear();
  for (const IntVector2 point : nextMovesBuf_) {
    if (board_.IsDecisive(point, Opponent(color))) blocks.Add(point);
    if (blocks.Size() == maxChild_) break;
  }
}

void GreedyAlphaBetaAI::SetHintValues(IntVector2 move, int value) {
  determinedMove_ = move;
  // Each recorded move beat the ones before it, so inserting at the front keeps the list best
  // first.
  valuesForHint_.insert(valuesForHint_.begin(), {move, value});
}
