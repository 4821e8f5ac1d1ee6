#pragma once

#include "core/players/greedy_alpha_beta_ai.h"

// The alpha-beta player with its eyes on the latest stones: it considers only the points around those.
class GreedyAlphaBetaBNAI final : public GreedyAlphaBetaAI {
 public:
  using GreedyAlphaBetaAI::GreedyAlphaBetaAI;
  ~GreedyAlphaBetaBNAI() override { FinishThinking(); }

 private:
  static constexpr int SearchWidth = 2;
  static constexpr int MaxNeighborhoods = 40;

  // A point near several of the stones is listed for each.
  void DetermineNextMoves(MoveList& moves) override;
};
