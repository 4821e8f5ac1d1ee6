#pragma once

#include "framework/android/android_base.h"
#include "framework/android/point.h"

namespace Zolv::Android {

// Java gets the position in this list, which is not the platform's flag bit.
enum class View {
  SYSTEM_UI_FLAG_VISIBLE,
  SYSTEM_UI_FLAG_LOW_PROFILE,
  SYSTEM_UI_FLAG_HIDE_NAVIGATION,
  SYSTEM_UI_FLAG_FULLSCREEN,
  SYSTEM_UI_FLAG_LAYOUT_STABLE,
  SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION,
  SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN,
};

// The device's whole screen, system bars included.
class Screen : public AndroidBase<Screen> {
 public:
  std::string_view ClassName() const override { return "com.zolvane.utility.Screen"; }

  // In pixels; (0, 0) when the plugin doesn't tell.
  static Point Size();
  static void SetSystemUiVisibility(View view);
};

}  // namespace Zolv::Android
