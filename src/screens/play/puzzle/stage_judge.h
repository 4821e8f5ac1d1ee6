#pragma once

#include <span>
#include <string>

#include "core/puzzles/puzzle.h"
#include "engine/widgets/text.h"
#include "screens/play/puzzle/stage_result_dialog.h"

// The puzzle of a play scene: reads it, counts the plies that it allows, and decides it once. Every move of the
// person's must be a threat; a double threat or a five clears the puzzle.
class StageJudge : public engine::Component {
 public:
  engine::Ref<engine::Text> stageAnswerText;
  engine::Ref<StageResultDialog> resultStageDialog;

  // Reads puzzle StageNumber of the current difficulty. Throws when there is no such puzzle.
  void StageModeInitialize();
  const Puzzle& GetPuzzle() const { return puzzle_; }
  int RestTurn() const { return stageRestTurn_; }

  // After each stone that does not end the game, and after one that does.
  void JudgeMove(Cells& cells, IntVector2 move, CellState color);
  void EndByGame(bool clear);
  // Counts a ply, and decides the puzzle if it is cleared or no ply is left.
  void StageModeResult(bool clear);

  // Shows what is left of the line that the defender expects.
  void StageAnswerUpdate(std::span<const IntVector2> procedure);

  void StageModeNextButton();

 private:
  void StoreClear();

  Puzzle puzzle_;
  int stageRestTurn_ = 1;
  bool stageResultFlg_ = false;
};
