#pragma once

#include "framework/android/alert_dialog.h"
#include "framework/android/android_button.h"

namespace Zolv::Android {

// Answers the back key by asking whether to quit. The answer finds its object by name, so that should be unique.
class AndroidButtonDialogQuit : public AndroidButton {
 public:
  AndroidButtonDialogQuit();

  // For a device in Japan, and for all others.
  AlertDialog::Paramater jp;
  AlertDialog::Paramater us;

  void Execute() override;
  void Positive();
  void Negative() {}

 protected:
  void OnValidate() override;
};

}  // namespace Zolv::Android
