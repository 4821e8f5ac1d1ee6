#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

// A pop-up that appears enlarged, settles to its size, and then rises, fades and removes itself.
class MoveUp : public engine::Component {
 public:
  // Its caption, for whoever makes one to fill in.
  engine::Ref<engine::Text> text;
  // What fades: the group or, without one, the picture.
  engine::Ref<engine::Image> img;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  // The scale it appears at, and the seconds it takes to settle.
  float strongSize = 1;
  float strongTime = 0;
  // The rise: how far, and how far a second.
  float distance = 0;
  float speed = 0;
  // The opacity lost in a second.
  float alphaSpeed = 0;

 protected:
  void OnStart() override { Owner().localScale = engine::Vec3(strongSize); }
  void OnFrame() override;

 private:
  void Settle(float seconds);
  void Rise(float seconds);

  float time_ = 0;
  float passed_ = 0;
};
