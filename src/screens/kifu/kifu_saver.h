#pragma once

#include <string>

#include "engine/widgets/input_field.h"
#include "framework/behaviours/dialog_open_close.h"

// The play scene's dealings with records: it saves the finished game under a name, and leads to the replay.
class KifuSaver : public engine::Component {
 public:
  engine::Ref<DialogOpenClose> saveKifuBar;  // Asks for the name.
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Object> kifuSavedDialog, overLimitedKifuNum;
  engine::Ref<engine::Object> saveKifuButtonCover;  // Shown once the game is saved.
  engine::Ref<engine::Object> warnSaveKifu;
  // In a continued game: the way back while it lasts.
  engine::Ref<engine::Object> kifuPlayButton;

  void SaveKifuBar() { saveKifuBar->Open(); }
  void SaveKifuButton();
  // Takes the first free slot, and tells the player how it went.
  void Savekifu();

  // Replays this game, after a warning if it has not been saved.
  void MoveToPlayKifuButton();
  void ReplayThisGame();
  // Hands this game to the replay scene without storing it.
  void SetCurrentKifuData();
  // Goes to the replay. A continued game ends, and the replay is where it was left.
  void KifuPlayButton();

 protected:
  void OnLateFrame() override;

 private:
  std::string CurrentRecord() const;
};
