/*
 * Rewrites the labels of two views on every frame, one with the move count and one with a count
 * for each pattern in Rows.
 */
#include "screens/play/hud/debug_views.h"

#include <fmt/core.h>

#include "screens/play/board/board_manager.h"

void CellsConditionView::OnFrame() {
  Owner().Child(LabelName)->Get<engine::Text>()->text =
      fmt::format("手数: {}", BoardManager::Instance()->GetMoveCount());
}

void ChainCountView::OnFrame() {
  const Cells& cells = BoardManager::Instance()->cells;
  for (const auto& [name, pattern] : Rows) {
    Owner().Child(name)->Get<engine::Text>()->text = fmt::format("{}: {}", name, cells.GetChainCount(pattern));
  }
}
