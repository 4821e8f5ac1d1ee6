#pragma once

#include "platform/java/java_bridge.h"

namespace desktop {

// The ad plugin's classes. Whichever network a class is named after, its ad is one of the house's tips: a strip over
// the square it is given, a card that fills the screen, or a paragraph in a dialog.
void RegisterLegacyAds(platform::JavaBridge& java);

}  // namespace desktop
