/*
 * Defines a player that moves by its own dice.
 */
#pragma once

#include "core/players/ai_base.h"

// Plays any empty point.
class RandomAI final : public AIBase {
 public:
  using AIBase::AIBase;
  // Joins the worker while xor128_, which run uses, still exists.
  ~RandomAI() override { FinishThinking(); }

 private:
  void run(const Cells& cells, CellState color) override;

  Xor128 xor128_;
};
