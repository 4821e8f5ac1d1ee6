/*
 * Turns a press or an entering pointer into a cursor move through BoardManager, except that
 * entering a cell once the game has a result brings the result screen back.
 */
#include "screens/play/board/cell.h"

#include "screens/play/board/board_manager.h"
#include "screens/play/flow/game_manager.h"
#include "screens/play/hud/result_screen.h"

void Cell::OnPointerDown(const engine::Pointer&) {
  if (GameManager::Instance()) BoardManager::Instance()->Mark(point_);
}

void Cell::OnPointerEnter(const engine::Pointer&) {
  const GameManager* game = GameManager::Instance();
  if (!game || !game->tapFlg || GameManager::AfterMode) return;
  if (game->result != GameManager::Result::None) {
    game->resultScreen->ComeBackResult();
  } else {
    BoardManager::Instance()->Mark(point_);
  }
}
