/*
 * Fills the screen's own widgets with the notice that the base class hands over, and closes them
 * once the base class has dealt with the button.
 */
#include "screens/prompts/server_data_dialog_skin.h"

#include "ui/kit/dialog.h"

namespace {

// As in the device's own dialog, a button without words is left out. Returns whether it is shown.
bool FillButton(engine::Text& label, const std::optional<Zolv::Android::AlertDialog::Paramater::Button>& button) {
  label.text = button ? button->text : "";
  label.Owner().GetInParent<engine::Button>()->Owner().SetActive(!label.text.empty());
  return !label.text.empty();
}

}  // namespace

void ServerDataDialogSkin::ShowDialog(::DialogId, const Paramater& paramater, const DialogDto&) {
  title->text = paramater.title;
  message->text = paramater.message;
  const bool hasLeft = FillButton(*leftButtonText, paramater.positiveButton);
  const bool hasCenter = FillButton(*centerButtonText, paramater.neutralButton);
  // With neither button there would be nothing to press, so the close button takes their place. A
  // right button is not looked at here.
  closeButton->SetActive(!hasLeft && !hasCenter);
  root->SetActive(true);
}

void ServerDataDialogSkin::OnCommonButton(DialogButtonType buttonType, int number, const std::string& text) {
  ServerDataDialogBase::OnCommonButton(buttonType, number, text);
  ui::CloseDialog(*root);
}
