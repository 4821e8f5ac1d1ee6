#pragma once

#include "engine/runtime/speaker.h"
#include "engine/scene/component.h"

// The sound of a press.
class SimpleButton : public engine::Component {
 public:
  SimpleButton();

  engine::AudioClip pressSE;

  void OnPressed();
};
