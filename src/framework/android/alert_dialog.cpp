/*
 * Flattens a dialog into one argument list for the plugin's show method. The overload with loose
 * values builds a Paramater and goes through the other one, so both hand over the same sixteen
 * arguments.
 */
#include "framework/android/alert_dialog.h"

namespace Zolv::Android {

void AlertDialog::Show(const std::optional<Paramater>& paramater) {
  if (!paramater) return;
  platform::JavaArguments args = Describe(*paramater);
  args.emplace_back(Join(paramater->params));
  Call("show", args);
}

void AlertDialog::Show(int icon, const std::string& title, const std::string& message,
                       const Paramater::Button& positive, const Paramater::Button& neutral,
                       const Paramater::Button& negative, const Extras& params) {
  Show(Paramater{static_cast<R::drawable>(icon), title, message, positive, neutral, negative, params});
}

platform::JavaArguments AlertDialog::Describe(const Paramater& paramater) {
  platform::JavaArguments args = {static_cast<int>(paramater.icon), paramater.title, paramater.message};
  for (const auto& given : {paramater.positiveButton, paramater.neutralButton, paramater.negativeButton}) {
    // A missing button still fills its four places with empty texts, so that the arguments after
    // it keep their positions.
    const Paramater::Button button = given.value_or(Paramater::Button());
    args.insert(args.end(), {button.text, NameOf(button.sceneObject), button.method, button.value});
  }
  return args;
}

std::string AlertDialog::Join(const Extras& params) {
  std::string joined;
  for (const JavaString& param : params) {
    // A none brings its own separator, while an empty text at the start brings nothing: {"a",
    // none, "b"} gives "a__b", and {"", "a"} gives "a".
    if (!param || !joined.empty()) joined += Split;
    joined += param.value_or("");
  }
  return joined;
}

}  // namespace Zolv::Android
