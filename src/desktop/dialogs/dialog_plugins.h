#pragma once

#include "desktop/dialogs/prompt.h"
#include "platform/java/java_bridge.h"

namespace desktop {

// The plugin classes that draw: alert dialog, progress dialog and menu. Android's icons have no place in the game's
// look, and are ignored.
void RegisterDialogPlugins(platform::JavaBridge& java);

// The arguments are icon, title and message; then label, object, method and value for each button.
Alert ReadAlert(const platform::JavaArguments& arguments);

}  // namespace desktop
