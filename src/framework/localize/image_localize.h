#pragma once

#include <vector>

#include "engine/widgets/image.h"

// Keeps a picture in the display language.
class ImageLocalize : public engine::Component {
 public:
  // The object's own, unless set.
  engine::Ref<engine::Image> image;
  // By LocalizeManager::LANGUAGE. A language beyond its end leaves the picture as it is.
  std::vector<engine::Sprite> spriteArray;

 protected:
  void OnEnable() override;
  void OnFrame() override { Show(); }

 private:
  void Show();
};
