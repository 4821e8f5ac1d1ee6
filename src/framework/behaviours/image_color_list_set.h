#pragma once

#include <vector>

#include "engine/widgets/image.h"

// Collects a palette from the colours tried on a picture.
class ImageColorListSet : public engine::Component {
 public:
  // The object's own, unless set.
  engine::Ref<engine::Image> image;
  // Asks for one ColorSet when the scene is validated.
  bool set = false;

  const std::vector<engine::Color>& ColorList() const { return colorList_; }
  // Adds the picture's colour, opaque and cut to two decimals.
  void ColorSet();

  // Cuts towards zero.
  static float ToRoundDown(float value, int digits);

 protected:
  void OnValidate() override;
  void OnStart() override { FindImage(); }

 private:
  void FindImage();

  std::vector<engine::Color> colorList_;
};
