#pragma once

#include "engine/widgets/control.h"

// The take-back button. Its first use in a game asks first, because that game is then no longer recorded.
class TakeBack : public engine::Component {
 public:
  engine::Ref<engine::Control> backButton;
  engine::Ref<engine::Object> mattaDialog;

  void MattaDialogButton();
  // The dialog's two answers.
  void MattaUseButton();
  void MattaCancelButton();

  bool IsUsed() const { return mattaUseFlg_; }
  // Only the confirmed take-back is counted.
  int MattaCount() const { return mattaUseFlg_ ? 1 : 0; }

 protected:
  void OnLateFrame() override { backButton->interactable = IsPossible(); }

 private:
  static bool IsPossible();

  bool mattaUseFlg_ = false;
};
