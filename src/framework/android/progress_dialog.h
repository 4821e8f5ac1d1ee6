/*
 * Declares the bridge to the plugin's progress dialog, which is shown with an icon, a title and a
 * message and stays open until a separate call closes it. A flag remembers the last Show or Close
 * that found a Java object; SetIsShow changes the flag alone and leaves the dialog as it is.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/android/android_base.h"
#include "framework/android/r.h"

namespace Zolv::Android {

// The device's own "please wait" dialog.
class ProgressDialog : public AndroidBase<ProgressDialog> {
 public:
  struct Paramater {
    R::drawable icon = R::drawable::ic_dialog_alert;
    std::string title;
    std::string message;

    R::drawable Icon() const { return icon; }
    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }
  };

  std::string_view ClassName() const override { return "com.zolvane.utility.ProgressDialog"; }

  // None shows nothing and leaves the flag alone.
  static void Show(const std::optional<Paramater>& paramater);
  static void Show(int icon, const std::string& title, const std::string& message);
  static void Close();

  // Follows what was handed to Java, whatever came of it.
  static bool IsShow() { return isShow_; }
  static void SetIsShow(bool isShow) { isShow_ = isShow; }

 private:
  // Static, so it outlasts the registered component and needs no instance to be read.
  static inline bool isShow_ = false;
};

}  // namespace Zolv::Android
