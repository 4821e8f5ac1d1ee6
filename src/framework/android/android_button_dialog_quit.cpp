/*
 * Builds the quit question in two languages, shows the one that UserData selects, and quits on the
 * positive answer. The method names in the buttons must match those registered in the constructor,
 * because the answer comes back by name.
 */
#include "framework/android/android_button_dialog_quit.h"

#include "engine/runtime/application.h"
#include "framework/android/user_data.h"

namespace Zolv::Android {

AndroidButtonDialogQuit::AndroidButtonDialogQuit() {
  Answer("Positive", &AndroidButtonDialogQuit::Positive);
  Answer("Negative", &AndroidButtonDialogQuit::Negative);
}

void AndroidButtonDialogQuit::OnValidate() {
  using Button = AlertDialog::Paramater::Button;
  // Both questions are replaced as a whole whenever this runs, so values set on them before are
  // lost. The neutral button stays none and reaches Java with an empty label.
  const auto question = [this](const char* title, const char* message, const char* yes, const char* no) {
    return AlertDialog::Paramater{.title = title,
                                  .message = message,
                                  .positiveButton = Button{yes, Owner(), "Positive"},
                                  .negativeButton = Button{no, Owner(), "Negative"}};
  };
  jp = question("確認", "アプリを終了しますか？", "はい", "いいえ");
  us = question("Check", "App Exit?", "Yes", "No");
}

void AndroidButtonDialogQuit::Execute() { AlertDialog::Show(UserData::IsJapanese() ? jp : us); }

void AndroidButtonDialogQuit::Positive() { engine::Application::Quit(); }

}  // namespace Zolv::Android
