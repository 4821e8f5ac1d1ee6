#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace app {

// Every scene of the game, in the order of their build indices.
std::vector<engine::Scene> SceneTable();

}  // namespace app
