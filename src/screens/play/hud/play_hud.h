#pragma once

#include <string>
#include <vector>

#include "core/rules/rule.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

// What stands around the board during a game: who plays, who is ahead, why a move was refused, and which controls can
// be used.
class PlayHud : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::Object>;
  using TextRef = engine::Ref<engine::Text>;

  TextRef opponentText, levelText;
  TextRef goalText;  // A puzzle has this in place of the players and the bar.
  TextRef playerText, opponentLocalizeText;
  ObjectRef blackIcon, whiteIcon;  // Beside the player and the opponent, until the colours are known.

  ObjectRef SliderParent, situationText;
  engine::Ref<engine::Image> playerSlider;  // Black's share.
  float startSituationVal = 0.5f;

  ObjectRef forbiddenParent;
  TextRef forbiddenText, forbiddenReasonText;

  ObjectRef moveCover, jukeiParent;
  engine::Ref<engine::Control> toryoButton;
  // Questions that lose their point once the game is decided.
  std::vector<ObjectRef> questions;
  // Shown only with GameManager::DebugMode.
  std::vector<ObjectRef> debugObjectList;

  void ShowPlayers();
  void ShowPuzzle(int stage, int plies);

  // 0 is an even game, and 150 either way fills or empties the bar.
  void SituationTextSet(int situationValue);
  void UnShowSituation();

  void SetForbiddentext(const std::string& forbidden, ForbiddenPattern pattern);

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  float blackShare_ = 0;  // Where the bar is gliding to.
};
