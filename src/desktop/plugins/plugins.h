#pragma once

#include "desktop/device/locale.h"
#include "platform/java/java_bridge.h"

namespace desktop {

// The desktop's stand-ins for the device's Java plugin classes; only the ad classes come apart.
// They look up the platform's services when they are called.
void RegisterPlugins(platform::JavaBridge& java, const Locale& locale);

}  // namespace desktop
