#include "screens/play/board/cursor.h"

#include "screens/play/board/board_manager.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"

void Cursor::OnLateFrame() {
  const GameManager& game = *GameManager::Instance();
  const bool isOpen = game.running && BoardManager::Instance()->IsOpen(point);
  // The person may choose a point while the computer is still thinking.
  const bool isBlack = game.isBlackTurn != AIManager::Instance()->IsAITurn();
  blackGhost->SetActive(isOpen && isBlack);
  whiteGhost->SetActive(isOpen && !isBlack);
}
