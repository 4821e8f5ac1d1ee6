#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/android/android_base.h"
#include "framework/android/r.h"

namespace Zolv::Android {

// The device's own alert dialog, with up to three buttons.
class AlertDialog : public AndroidBase<AlertDialog> {
 public:
  // Extra values for the plugin, each in its text form.
  using Extras = std::vector<JavaString>;

  struct Paramater {
    // When it is picked, `sceneObject` gets the message `method` with `value`. One without a text is not shown.
    struct Button {
      std::string text;
      engine::Ref<engine::Object> sceneObject;
      std::string method;
      std::string value;

      const std::string& Text() const { return text; }
      engine::Object* SceneObject() const { return sceneObject; }
      const std::string& Method() const { return method; }
      const std::string& Value() const { return value; }
    };

    R::drawable icon = R::drawable::ic_dialog_alert;
    std::string title;
    std::string message;
    std::optional<Button> positiveButton;
    std::optional<Button> neutralButton;
    std::optional<Button> negativeButton;
    Extras params;

    R::drawable Icon() const { return icon; }
    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }
    const std::optional<Button>& PositiveButton() const { return positiveButton; }
    const std::optional<Button>& NeutralButton() const { return neutralButton; }
    const std::optional<Button>& NegativeButton() const { return negativeButton; }
    const Extras& Params() const { return params; }
  };

  std::string_view ClassName() const override { return "com.zolvane.utility.Dialog"; }

  static void Show(const std::optional<Paramater>& paramater);
  static void Show(int icon, const std::string& title, const std::string& message, const Paramater::Button& positive,
                   const Paramater::Button& neutral, const Paramater::Button& negative, const Extras& params);

  // A dialog's first fifteen arguments: icon, title and message, then label, object, method and value of each button.
  static platform::JavaArguments Describe(const Paramater& paramater);
  // The extras as the one text that the plugin takes.
  static std::string Join(const Extras& params);
};

}  // namespace Zolv::Android
