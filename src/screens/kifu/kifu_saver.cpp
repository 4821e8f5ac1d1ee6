/*
 * Writes the current game as one record text, gathered by CurrentRecord from the play scene's
 * managers and the name field. The text then goes either into a slot through KifuSlots or straight
 * to KifuManager for the replay. The cover over the save button doubles as the flag that the game
 * is saved, and decides whether the replay is preceded by a warning.
 */
#include "screens/kifu/kifu_saver.h"

#include "core/text/kifu_record.h"
#include "framework/localize/local_date.h"
#include "screens/kifu/kifu_manager.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/board/openings.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "state/settings_holders.h"
#include "ui/transition/scene_changer_t.h"

void KifuSaver::SaveKifuButton() {
  // The bar closes even when no slot was free, for Savekifu has then shown the notice about it.
  Savekifu();
  saveKifuBar->Close();
}

void KifuSaver::Savekifu() {
  // Nothing is stored when Add fails. The cover then stays off, so leaving for the replay still
  // warns.
  if (!KifuSlots::Add(CurrentRecord())) return overLimitedKifuNum->SetActive(true);
  GameManager::Instance()->savekifu = true;
  saveKifuButtonCover->SetActive(true);
  kifuSavedDialog->SetActive(true);
}

void KifuSaver::MoveToPlayKifuButton() {
  if (saveKifuButtonCover->IsActiveSelf()) return ReplayThisGame();
  warnSaveKifu->SetActive(true);
}

void KifuSaver::ReplayThisGame() {
  SetCurrentKifuData();
  KifuPlayButton();
}

void KifuSaver::SetCurrentKifuData() { KifuManager::Open(CurrentRecord()); }

void KifuSaver::KifuPlayButton() {
  // Without AfterMode, a result that came during the fade would be recorded like that of an ordinary game.
  GameManager::Instance()->running = false;
  BoardManager::Instance()->StopAllRoutines();
  GameManager::AfterMode = false;
  SceneChangerT::SceneChangeStart("KifuPlay");
}

void KifuSaver::OnLateFrame() {
  // Null in an ordinary game, since only a continued one is given this button.
  if (!kifuPlayButton) return;
  // The opening's guide needs the button's place when stones are taken back that far.
  const bool isPastOpening = BoardManager::Instance()->GetMoveCount() >= Openings::StoneCount;
  kifuPlayButton->SetActive(isPastOpening && GameManager::Instance()->running);
}

std::string KifuSaver::CurrentRecord() const {
  const GameManager& game = *GameManager::Instance();
  const AIManager& computer = *AIManager::Instance();
  const BoardManager& board = *BoardManager::Instance();
  // A draw is written as KifuResult::Drawn whatever finalResult holds. The turn is 0 if the
  // computer has black, and 1 otherwise.
  return ComposeKifu({.name = inputField->Value(),
                      .opponent = EnemyConfigHolder::Instance()->PlayWithPlayer(),
                      .aiLevel = computer.computeLevel,
                      .turn = computer.isBlack ? 0 : 1,
                      .rule = static_cast<int>(game.ruleType),
                      .moveCount = board.GetMoveCount(),
                      .result = game.result == GameResult::Draw ? KifuResult::Drawn : game.finalResult,
                      .date = LocalDateText(engine::DateTime::Now()),
                      .moves = board.moveLog});
}
