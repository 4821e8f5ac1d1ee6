#pragma once

#include <vector>

#include "engine/widgets/image.h"

// A flip-book: shows its sprites in turn, round and round.
class ImageChange : public engine::Component {
 public:
  // The object's own, unless set.
  engine::Ref<engine::Image> image;
  std::vector<engine::Sprite> motionList;
  // Seconds for each sprite.
  float coolTime = 0.1f;
  // Starts up to a second late, so that several of them don't move in step.
  bool randomStart = false;

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  float changeTimer_ = 0;
  size_t count_ = 0;
};
