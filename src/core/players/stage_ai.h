#pragma once

#include "core/players/ai_base.h"
#include "core/search/checkmate_explorer.h"

// The defender in a puzzle. It blocks so as to refute the attack, or else to hold out longest. With nothing to
// block, its move is NoMove.
class StageAI final : public AIBase {
 public:
  using AIBase::AIBase;
  ~StageAI() override { FinishThinking(); }

  // One more than the plies that the puzzle still allows.
  void SetDepthMax(int depthMax) { depthMax_ = depthMax; }

  // The line it expects. Entry 0 stands for the attacker's move just played, and entry 1 is its own.
  const std::vector<IntVector2>& GetProcedure() const { return solver_.GetProcedure(); }

 private:
  void run(const Cells& cells, CellState color) override;

  CheckmateExplorer solver_;
  int depthMax_ = 3;
};
