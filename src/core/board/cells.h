#pragma once

#include <array>
#include <span>
#include <string>

#include "core/board/cell_state.h"
#include "core/board/grid.h"
#include "core/rules/chain_counts.h"
#include "core/rules/rule.h"

// A position: the stones, the order they came in, and the rule they are played under. A plain value that
// never allocates, so a search takes a copy.
//
// Each ply has pattern counts of its own, which is why a trial stone never disturbs those of the stone before it.
class Cells {
 public:
  using CellState = ::CellState;

  static constexpr int rowNumber = BoardSize;
  static constexpr int colNumber = BoardSize;

  Cells() = default;
  explicit Cells(const Rule& rule) : rule_(rule) {}

  // Lays the stones out in turn, Black first. Nothing but a taken or off-board point keeps one out.
  explicit Cells(std::span<const IntVector2> moves, const Rule& rule = {});

  // Empties the board. The rule stays.
  void Init() { *this = Cells(rule_); }

  const Rule& GetRule() const { return rule_; }
  void SetRule(const Rule& rule) { rule_ = rule; }

  // The point must be on the board. Writing through this bypasses the log: put back what was there.
  CellState operator[](IntVector2 point) const { return cells_[point]; }
  CellState& operator[](IntVector2 point) { return cells_[point]; }

  // False, with nothing changed, unless a real colour goes on an empty point of the board.
  bool Move(IntVector2 point, CellState color) {
    if (color == CellState::None || !IsOnBoard(point) || cells_[point] != CellState::None || IsFull()) return false;
    cells_[point] = color;
    moveLog_[moveCount_++] = point;
    return true;
  }
  bool Move(int xi, int yi, CellState color) { return Move({xi, yi}, color); }

  // Both lift the latest stone, if there is one. KifuUndo leaves its pattern counts behind.
  void Undo() {
    if (moveCount_ > 0) ClearChainCount();
    KifuUndo();
  }
  void KifuUndo() {
    if (moveCount_ > 0) cells_[moveLog_[--moveCount_]] = CellState::None;
  }

  int GetMoveCount() const { return moveCount_; }
  bool IsFull() const { return moveCount_ == PointCount; }
  CellState SideToMove() const { return ColorOf(moveCount_ % 2 == 0); }

  std::span<const IntVector2> GetMoveLog() const { return std::span(moveLog_).first(moveCount_); }

  // Both give NoMove when there is no such stone. The first stone is number 0.
  IntVector2 GetLatestMove() const { return GetSpecificMove(moveCount_ - 1); }
  IntVector2 GetSpecificMove(int moveNumber) const {
    return moveNumber >= 0 && moveNumber < moveCount_ ? moveLog_[moveNumber] : NoMove;
  }

  // The pattern counts of the current ply, as BoardUtil::ComputeChains left them.
  ChainCounts GetChainCounts() const { return chainLog_[moveCount_]; }
  void SetChainCounts(ChainCounts counts) { chainLog_[moveCount_] = counts; }
  int GetChainCount(ChainPattern pattern) const { return GetChainCounts()[pattern]; }
  void SetChainCount(ChainPattern pattern, int val) { chainLog_[moveCount_].Set(pattern, val); }
  void AddChainCount(ChainPattern pattern, int val) { SetChainCount(pattern, GetChainCount(pattern) + val); }
  void ClearChainCount() { ClearChainCount(moveCount_); }
  void ClearChainCount(int moveCnt) { chainLog_[moveCnt] = {}; }

  // A line of column letters, then the rows from the top: Show in digits (0 empty, 1 Black, 2 White),
  // DebugShow as a picture (+, o, x). Every line ends in a line feed.
  std::string Show() const;
  std::string DebugShow() const;

 private:
  Rule rule_;
  Grid<CellState> cells_{CellState::None};
  int moveCount_ = 0;
  std::array<IntVector2, PointCount> moveLog_;
  std::array<ChainCounts, PointCount + 1> chainLog_;
};
