#pragma once

#include "platform/java/java_bridge.h"

namespace desktop {

// The plugin classes that draw: alert dialog, progress dialog and menu. Android's icons have no place in the game's
// look, and are ignored.
void RegisterDialogPlugins(platform::JavaBridge& java);

}  // namespace desktop
