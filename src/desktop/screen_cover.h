#pragma once

#include "engine/scene/component.h"
#include "state/scene_flags.h"

namespace desktop {

// On something that a phone would stop the game for. While it is shown, the game knows to hold its clock.
class ScreenCover : public engine::Component {
 protected:
  void OnEnable() override { ++SceneFlags::screenCovers; }
  void OnDisable() override { --SceneFlags::screenCovers; }
};

}  // namespace desktop
