#pragma once

#include "engine/draw/color.h"
#include "engine/scene/component.h"

// Draws the eye to the clock's text: it shakes for a second when half of a move's time is gone, and again, turning
// red, when ten seconds are left.
class TimeAnimation : public engine::Component {
 public:
  // The time is cut into this many parts, and the end of each is marked once a game.
  float part = 2;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  bool MarksPart(int remaining);
  bool MarksLastSeconds();

  engine::Vec3 restPosition_{0, 0, 0};
  engine::Color restColor_;
  float oldtime_ = 0;  // Where the current part began.
  float partLength_ = 0;
  float animationTimer_ = 0;
};
