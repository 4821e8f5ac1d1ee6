/*
 * Decides the first three stones of a game at once and leaves later ones to the subclass's run, on
 * a worker thread or on the caller's. Both ways in pass through DecideOpening, which first stops
 * and joins an earlier search, so the flags and results are reset while no worker can write them.
 */
#include "core/players/ai_base.h"

#include <utility>

namespace {

constexpr IntVector2 DirectOpening = Centre + IntVector2{0, 1};
constexpr IntVector2 DiagonalOpening = Centre + IntVector2{1, 1};

// The third stone stays this close to the centre.
constexpr int OpeningRadius = 2;

}  // namespace

AIBase::AIBase(RandomRange random) : random_(std::move(random)) {}

void AIBase::ComputeMove(const Cells& cells, CellState color) {
  if (DecideOpening(cells)) return;
  isThinking_ = true;
  worker_ = std::jthread([this, cells, color](std::stop_token stop) {
    stop_ = std::move(stop);
    run(cells, color);
    // Pairs with the acquire in IsThinking: a caller that sees false also sees the move and hints
    // written before it.
    isThinking_.store(false, std::memory_order_release);
  });
}

IntVector2 AIBase::Decide(const Cells& cells, CellState color) {
  if (!DecideOpening(cells)) run(cells, color);
  return determinedMove_;
}

void AIBase::FinishThinking() {
  // Assigning over a running jthread requests its stop and joins it, so stop_ is cleared only once
  // the worker has ended.
  worker_ = {};
  stop_ = {};
}

bool AIBase::DecideOpening(const Cells& cells) {
  FinishThinking();
  valuesForHint_.clear();
  firstStep_ = true;
  secondStep_ = thirdStep_ = false;
  switch (cells.GetMoveCount()) {
    case 0: determinedMove_ = DetermineFirstMove(); return true;
    case 1: determinedMove_ = DetermineSecondMove(); return true;
    case 2: determinedMove_ = DetermineThirdMove(cells); return true;
    default: return false;
  }
}

IntVector2 AIBase::DetermineFirstMove() {
  secondStep_ = true;
  return Centre;
}

IntVector2 AIBase::DetermineSecondMove() {
  secondStep_ = thirdStep_ = true;
  return random_(0, 2) == 1 ? DirectOpening : DiagonalOpening;
}

IntVector2 AIBase::DetermineThirdMove(const Cells& cells) {
  secondStep_ = thirdStep_ = true;

  // Either opening is symmetric about the line through its two stones, so one side of that line will do.
  const bool isDirect = cells[DirectOpening] == CellState::White;
  std::vector<IntVector2> candidates;
  for (int dy = -OpeningRadius; dy <= OpeningRadius; ++dy) {
    // The direct opening leaves 3 * 5 - 2 = 13 candidates, the diagonal one 14 - 2 = 12.
    for (int dx = isDirect ? 0 : -1; dx <= OpeningRadius; ++dx) {
      const IntVector2 point = Centre + IntVector2{dx, dy};
      if ((isDirect || dx >= dy) && cells[point] == CellState::None) candidates.push_back(point);
    }
  }
  return candidates[random_(0, static_cast<int>(candidates.size()))];
}
