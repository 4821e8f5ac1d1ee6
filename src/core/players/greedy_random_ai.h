#pragma once

#include <algorithm>

#include "core/players/greedy_ai.h"

// Plays one of the few best-scored points by chance. The wider its choice, the weaker it is.
class GreedyRandomAI final : public GreedyAI {
 public:
  using GreedyAI::GreedyAI;
  ~GreedyRandomAI() override { FinishThinking(); }

  void SetCandidateWidth(int candidateWidth) { candidateWidth_ = std::max(candidateWidth, 1); }

 private:
  void run(const Cells& cells, CellState color) override;

  int candidateWidth_ = 3;
  Xor128 xor128_;
};
