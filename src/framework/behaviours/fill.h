#pragma once

#include "engine/widgets/image.h"

// Makes the fill amount of its object's picture glide to whatever other code sets it to.
class Fill : public engine::Component {
 public:
  // The seconds that a glide lasts.
  float deltaSpeed = 1;

  bool IsReached() const { return nowFill_ == nextFill_; }

 protected:
  void OnStart() override;
  // Late, so that a value set in this frame is caught before it is drawn.
  void OnLateFrame() override;

 private:
  engine::Ref<engine::Image> image_;
  float nowFill_ = 0;  // As last shown. When the picture differs, someone has set it.
  float nextFill_ = 0;
  float delta_ = 0;  // A second, never negative.
};
