#pragma once

#include "app/start/main_manager.h"

namespace app {

// Builds what `manager` shows while an ad is on its way: a spinner over a dimmed screen that takes taps and the back
// key.
void AddLoadingOverlay(MainManager& manager);

}  // namespace app
