#pragma once

#include "engine/widgets/input_field.h"
#include "state/server/prompt_settings.h"

// Asks, once for each installation, whether the player enjoys the game. Yes leads to the store dialog; not really, to
// a form whose text goes to the game server.
class SecondRateDialog : public engine::Component, public SecondRateDialogSettings {
 public:
  // The games finished; 1 once the question has been asked; 1 once the player has gone to the store.
  static inline const StoredInt SecondAppRateCount{"SecondAppRateCountSave"};
  static inline const StoredInt SecondAppRateFlg{"SecondAppRateFlgSave"};
  static inline const StoredInt FirstAppRateFlg{"FirstAppRateFlgSave"};

  // The question, the form, the thanks and the store dialog.
  engine::Ref<engine::Object> dialog1, dialog2, dialog3, rateDialog;
  engine::Ref<engine::Text> secondRateMeesageText, secondRateButtonYText, secondRateButtonNoText;
  engine::Ref<engine::InputField> inputField;
  // Locked while the field is empty.
  engine::Ref<engine::Button> sendButton;

  // Asks if it is time to. `win` is RateDialog::RateCheck's result, so 0 for a win.
  void Initialize(int win);
  // The question has come onto the screen. Only one that Initialize asked uses up the installation's one asking.
  void QuestionShown();
  void DialogDebugButton() { dialog1->SetActive(true); }

  void DialogPositive1();
  void Dialognegative1();
  void DialogPositive2();
  void Dialognegative2();
  void DialogPositive3();

 protected:
  void OnStart() override;
  void OnFrame() override { sendButton->interactable = !inputField->Value().empty(); }

 private:
  bool asking_ = false;
};
