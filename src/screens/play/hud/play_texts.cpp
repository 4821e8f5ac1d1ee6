/*
 * Composes the words of the play screen's live texts from the state of the game, the clock, the
 * computer and the board. LiveText asks for them at the start and again late in each frame, so a
 * change of state needs no event to show up. The managers that a text reads must therefore exist
 * before its OnStart.
 */
#include "screens/play/hud/play_texts.h"

#include <fmt/core.h>

#include "framework/localize/text_keys.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "screens/play/flow/time_manager.h"

namespace Play {

// Compose may read text->text, as both result texts do, so the reference has to be filled first.
void LiveText::OnStart() {
  if (!text) text = Owner().Get<engine::Text>();
  text->text = Compose();
}

std::string RemainingTimeText::Compose() const {
  const std::string seconds = GameManager::StageMode ? "∞" : std::to_string(TimeManager::Instance()->remainingTime);
  return fmt::format("{} {} {}", textPrefixT->text, seconds, textSuffixT->text);
}

std::string TurnText::Compose() const {
  // The pieces are joined without spaces, so any space has to be part of the words themselves.
  const TextRef& color = GameManager::Instance()->isBlackTurn ? blackTurnTextPrefixT : whiteTurnTextPrefixT;
  const TextRef& mover = AIManager::Instance()->IsAITurn() ? aiTextT : playerTextT;
  return color->text + mover->text + textSuffixT->text;
}

std::string OpeningGuideText::Compose() const {
  constexpr std::array Guides{Key::FirstStoneGuide, Key::SecondStoneGuide, Key::ThirdStoneGuide};
  const int moveCount = BoardManager::Instance()->GetMoveCount();
  // This test also guards the index below: counts 0, 1 and 2 pick a guide, and from 3 on the text
  // is empty.
  if (moveCount >= std::ssize(Guides) || GameManager::StageMode) return "";
  if (!GameManager::Instance()->running || AIManager::Instance()->IsAITurn()) return "";
  return LocalizeManager::Get(Guides[moveCount]);
}

std::string ResultText::Compose() const {
  switch (GameManager::Instance()->result) {
    case GameResult::BlackWin: return blackWinTextA->text;
    case GameResult::WhiteWin: return whiteWinTextA->text;
    case GameResult::Draw: return drawTextA->text;
    case GameResult::None: break;
  }
  // Without a result the text gets its own words back and so stays as it is.
  return text->text;
}

std::string ResultDescriptionText::Compose() const {
  switch (GameManager::Instance()->resultDescription) {
    case GameResultDescription::Five: return fiveText;
    case GameResultDescription::ForbiddenMove: return forbiddenMoveText;
    case GameResultDescription::TimeOver: return timeOverText;
    case GameResultDescription::OverSix: return overSixText;
    case GameResultDescription::Draw:
    case GameResultDescription::None: break;
  }
  return text->text;
}

}  // namespace Play

// StageMode is read just once here, so a later change would not swap the captions.
void BackorFinishText::OnStart() {
  Text->SetEnabled(!GameManager::StageMode);
  Back->SetEnabled(GameManager::StageMode);
}
