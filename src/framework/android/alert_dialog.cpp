#include "framework/android/alert_dialog.h"

namespace Zolv::Android {
namespace {

std::string Join(const AlertDialog::Extras& params) {
  std::string joined;
  for (const JavaString& param : params) {
    if (!param || !joined.empty()) joined += AlertDialog::Split;
    joined += param.value_or("");
  }
  return joined;
}

}  // namespace

void AlertDialog::Show(const std::optional<Paramater>& paramater) {
  if (!paramater) return;
  const Paramater::Button missing;
  Show(static_cast<int>(paramater->icon), paramater->title, paramater->message,
       paramater->positiveButton.value_or(missing), paramater->neutralButton.value_or(missing),
       paramater->negativeButton.value_or(missing), paramater->params);
}

void AlertDialog::Show(int icon, const std::string& title, const std::string& message,
                       const Paramater::Button& positive, const Paramater::Button& neutral,
                       const Paramater::Button& negative, const Extras& params) {
  platform::JavaArguments args = {icon, title, message};
  for (const Paramater::Button* button : {&positive, &neutral, &negative}) {
    args.insert(args.end(), {button->text, NameOf(button->sceneObject), button->method, button->value});
  }
  args.emplace_back(Join(params));
  Call("show", args);
}

}  // namespace Zolv::Android
