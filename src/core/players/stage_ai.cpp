/*
 * Lets the solver explore up to depthMax_ plies and plays entry 1 of its line, or NoMove when
 * depthMax_ is below 2.
 */
#include "core/players/stage_ai.h"

void StageAI::run(const Cells& cells, CellState color) {
  constexpr int ReplyDepth = 2;
  solver_.Explore(cells, color, depthMax_, ReplyDepth, StopToken());
  determinedMove_ = depthMax_ >= ReplyDepth ? GetProcedure()[ReplyDepth - 1] : NoMove;
}
