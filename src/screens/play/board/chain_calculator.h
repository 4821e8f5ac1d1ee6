#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/rules/move_analysis.h"
#include "engine/widgets/text.h"
#include "framework/base/singleton_manager.h"

// Keeps the analysis of the latest stone for the board and the situation bar, and credits the stone's statuses.
class ChainCalculator : public SingletonManager<ChainCalculator> {
 public:
  using ChainPattern = ::ChainPattern;
  using ForbiddenPattern = ::ForbiddenPattern;

  static constexpr int chainPatternNum = ChainPatternNum;

  // By ForbiddenPattern.
  std::vector<std::string> forbiddenPatternStr{ForbiddenPatternLabels.begin(), ForbiddenPatternLabels.end()};
  // Texts of the scene that replace those labels, from UpdateForbiddenMove on.
  std::vector<engine::Ref<engine::Text>> forbiddenList;

  // Analyses the stone that stands at `start`. A preview (`isMark`) earns nothing.
  void ContinuousStones(const Cells& cells, IntVector2 start, CellState color, bool isMark);
  const std::vector<IntVector2>& GetContinuousStones() const { return analysis_.continuousStones; }
  int GetMoveValue() const { return analysis_.moveValue; }
  void SetMoveVlaue(int moveVal) { analysis_.moveValue = moveVal; }

  // Remembers the label of the move, if it is forbidden.
  void UpdateForbiddenMove(Cells& cells, IntVector2 pos, CellState color, bool reculculation);
  const std::string& GetForbiddenpattern() const { return forbidden_; }

 protected:
  void OnCreate() override {}

 private:
  static void AddStatus(const LineWalk& line);

  MoveAnalysis analysis_;
  std::string forbidden_;
};
