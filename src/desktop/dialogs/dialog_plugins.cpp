/*
 * Defines the plugin classes for alerts, menus and progress, and turns their calls into dialogs
 * owned by SystemDialogs. Alerts and menus are put in its queue, while progress goes through
 * SetProgress, outside that queue.
 */
#include "desktop/dialogs/dialog_plugins.h"

#include "core/text/fields.h"
#include "desktop/dialogs/system_dialogs.h"
#include "platform/java/plugin_class.h"

namespace desktop {
namespace {

using Text = const std::string&;

void ShowAlert(const platform::JavaArguments& arguments) {
  SystemDialogs& dialogs = SystemDialogs::Get();
  dialogs.Enqueue(BuildAlert(dialogs.Owner(), ReadAlert(arguments)));
}

void ShowMenu(Text labelList, Text /*iconList*/, Text objectList, Text methodList, Text separator) {
  // Only the separator's first character counts, and an empty separator makes at() throw.
  const auto labels = SplitFields(labelList, separator.at(0));
  const auto objects = SplitFields(objectList, separator.at(0));
  const auto methods = SplitFields(methodList, separator.at(0));
  // A separator inside a label or a name would pair labels with the wrong actions.
  if (objects.size() != labels.size() || methods.size() != labels.size()) {
    throw platform::JavaError("a menu's lists differ in length");
  }

  std::vector<PromptButton> items;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // An empty label is skipped together with its object and method, so the later items keep their
    // own actions.
    if (labels[i].empty()) continue;
    items.push_back({std::string(labels[i]), {std::string(objects[i]), std::string(methods[i])}});
  }
  // A menu without items would offer nothing to pick, so none is queued.
  if (items.empty()) return;
  SystemDialogs& dialogs = SystemDialogs::Get();
  dialogs.Enqueue(BuildMenu(dialogs.Owner(), items));
}

void ShowProgress(int /*icon*/, Text title, Text message) {
  SystemDialogs& dialogs = SystemDialogs::Get();
  dialogs.SetProgress(&BuildProgress(dialogs.Owner(), title, message));
}

void CloseProgress() { SystemDialogs::Get().SetProgress(nullptr); }

}  // namespace

Alert ReadAlert(const platform::JavaArguments& arguments) {
  const auto text = [&](int index) { return platform::JavaCast<std::string>(arguments.at(index)); };
  const auto button = [&](int position) -> std::optional<PromptButton> {
    // Three arguments come before the buttons and each button takes four, so they start at 3, 7
    // and 11.
    const int first = 3 + 4 * position;
    // An empty label means that there is no button, and its other three arguments aren't read.
    if (text(first).empty()) return std::nullopt;
    return PromptButton{text(first), {text(first + 1), text(first + 2), text(first + 3)}};
  };
  // Positive, neutral, negative: the order of Alert's fields.
  return {text(1), text(2), button(0), button(1), button(2)};
}

void RegisterDialogPlugins(platform::JavaBridge& java) {
  using platform::PluginClass;
  PluginClass::Define(java, "com.zolvane.utility.Dialog").Method("show", &ShowAlert);
  PluginClass::Define(java, "com.zolvane.utility.MenuActivity").Static("Show", &ShowMenu);
  PluginClass::Define(java, "com.zolvane.utility.ProgressDialog")
      .Method("show", &ShowProgress)
      .Method("close", &CloseProgress);
}

}  // namespace desktop
