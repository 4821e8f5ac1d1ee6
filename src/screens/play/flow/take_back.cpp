/*
 * Undoes moves while a person is to move, stopping the clock to ask until one request has been
 * confirmed and going straight to Undo after that.
 */
#include "screens/play/flow/take_back.h"

#include "screens/play/board/board_manager.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "screens/play/flow/time_manager.h"

bool TakeBack::IsPossible() {
  return GameManager::Instance()->running && !AIManager::Instance()->IsAITurn() &&
         BoardManager::Instance()->GetMoveCount() > 0;
}

void TakeBack::MattaDialogButton() {
  // The button is refreshed only once a frame, so the condition is tested again here.
  if (!IsPossible()) return;
  if (mattaUseFlg_) return BoardManager::Instance()->Undo();
  TimeManager::Instance()->Pause();
  mattaDialog->SetActive(true);
}

void TakeBack::MattaUseButton() {
  mattaUseFlg_ = true;
  BoardManager::Instance()->Undo();
}

void TakeBack::MattaCancelButton() { TimeManager::Instance()->Resume(); }
