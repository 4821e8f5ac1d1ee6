/*
 * Swaps the play controls for the result bar and back, with SetAway as the shared step that trades
 * the bar for the two buttons shown while the board is viewed.
 */
#include "screens/play/hud/result_screen.h"

#include "screens/play/board/board_manager.h"

void ResultScreen::SetOutcome(Picture picture, PlayMore playMore, int nextLevel) {
  resultImageWin->SetActive(picture == Picture::Win);
  resultImageLose->SetActive(picture == Picture::Lose);
  resultImageDraw->SetActive(picture == Picture::Draw);
  nextLevelText->SetActive(playMore == PlayMore::NextLevel);
  rematchText->SetActive(playMore == PlayMore::Rematch);
  newMatchText->SetActive(playMore == PlayMore::NewMatch);
  playMoreText->text = std::to_string(nextLevel);
}

// SetAway(false) turns the bar on, so it has to run before the line that gives the bar its real
// state.
void ResultScreen::SetResultState(bool setResult) {
  SetAway(false);
  resultBar->SetActive(setResult);
  for (const ObjectRef& control : playControls) control->SetActive(!setResult);
}

void ResultScreen::BoardBackButton() {
  SetAway(true);
  BoardManager::Instance()->SetMarkActive(false);
  tapBoard_ = true;
}

// The call button is on only while the sheet is away, so it serves as the flag for that.
void ResultScreen::ComeBackResult() {
  if (resultCallButton->IsActiveSelf()) SetAway(false);
}

void ResultScreen::SetAway(bool away) {
  resultBar->SetActive(!away);
  modoruButton->SetActive(away);
  resultCallButton->SetActive(away);
}
