#pragma once

#include "framework/android/android_button.h"
#include "framework/android/android_menu.h"

namespace Zolv::Android {

// Answers the back key with a menu.
class AndroidButtonMenuQuit : public AndroidButton {
 public:
  // A shorter list is filled up with empty entries when the scene is set up.
  static constexpr int MenuCount = 6;

  AndroidMenu::Items item;

  void Execute() override;

 protected:
  void OnValidate() override;
};

}  // namespace Zolv::Android
