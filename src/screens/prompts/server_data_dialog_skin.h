#pragma once

#include "engine/widgets/text.h"
#include "screens/prompts/server_data_dialog.h"

// Shows a notice with the screen's own widgets, which have no right button.
class ServerDataDialogSkin : public Zolv::Android::ServerDataDialogBase {
 public:
  engine::Ref<engine::Object> root;
  engine::Ref<engine::Text> title, message, leftButtonText, centerButtonText;
  // Shown only for a notice that has neither of the two buttons.
  engine::Ref<engine::Object> closeButton;

  bool UseAlertDialog() const override { return false; }
  using ServerDataDialogBase::ShowDialog;
  void ShowDialog(::DialogId group, const Paramater& paramater, const DialogDto& dialogDto) override;
  void OnCommonButton(DialogButtonType buttonType, int number, const std::string& text) override;
};
