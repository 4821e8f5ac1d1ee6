#pragma once

#include "engine/draw/color.h"
#include "engine/scene/component.h"

namespace engine {

// Shows the world around its object in a part of the screen. The earliest active camera is the one in use; without
// any, the world's origin is the middle of the screen and a design pixel is a pixel.
class Camera : public Component {
 public:
  // As fractions of the screen, from its lower left corner.
  Rect viewport{0, 0, 1, 1};
  // Half the height of what is shown.
  float orthographicSize = 400;
  // The world is flat, so these three describe the lens and do not change the picture.
  bool orthographic = true;
  float nearClipPlane = -100;
  float farClipPlane = 100;

  Color backgroundColor = Color::Black();
  Color barColor = Color::Black();  // Outside the viewport.

  // The viewport in whole pixels, from the screen's top left corner.
  Rect PixelRect(PixelSize screen) const;
  Affine WorldToScreen(PixelSize screen) const;
};

}  // namespace engine
