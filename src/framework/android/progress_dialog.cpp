/*
 * Forwards showing and closing to Java and records them in a flag, which stays as it was when
 * there is no Java object.
 */
#include "framework/android/progress_dialog.h"

namespace Zolv::Android {

void ProgressDialog::Show(const std::optional<Paramater>& paramater) {
  if (paramater) Show(static_cast<int>(paramater->icon), paramater->title, paramater->message);
}

void ProgressDialog::Show(int icon, const std::string& title, const std::string& message) {
  if (!ExistAndroidJavaObject()) return;
  Call("show", {icon, title, message});
  // Call swallows a failure, so the flag is set even then.
  isShow_ = true;
}

void ProgressDialog::Close() {
  if (!ExistAndroidJavaObject()) return;
  Call("close");
  isShow_ = false;
}

}  // namespace Zolv::Android
