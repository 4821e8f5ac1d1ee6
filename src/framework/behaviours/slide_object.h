#pragma once

#include "engine/scene/component.h"

// Slides its object in a straight line between two local positions.
class SlideObject : public engine::Component {
 public:
  engine::Vec3 start{0, 0, 0};
  engine::Vec3 target{0, 0, 0};
  // The seconds still to wait.
  float startTime = 0;
  // The progress, from 0 to 1, and how much of it a second brings.
  float time = 0;
  float aSpeed = 2;

 protected:
  void OnFrame() override;
};
