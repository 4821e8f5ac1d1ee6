#pragma once

#include "engine/scene/component.h"

// Tells analytics when the play scene opens on a puzzle that marks how far a player has come.
class StageEventManager : public engine::Component {
 protected:
  void OnStart() override;
};
