#pragma once

#include "engine/scene/component.h"

// Counts a start of the game and, once the player has an identifier, reports their statistics.
class UserDataSend : public engine::Component {
 protected:
  void OnStart() override;
};
