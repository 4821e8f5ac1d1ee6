#pragma once

#include <string>

#include "engine/draw/text_layout.h"
#include "engine/widgets/graphic.h"

namespace engine {

// Text that stands free in the world: it has no box, and hangs from its object's origin.
class TextMesh : public Graphic {
 public:
  struct Setting {
    Font font;
    float characterSize = 1;  // Multiplies the font's size.
    float lineSpacing = 1;    // Multiplies the usual spacing.
    int tabSize = 4;
    float offsetZ = 0;
    Vec2 anchor{0, 1};  // The point of the text at the origin, as a fraction from its lower left corner.
    Align alignment = Align::Left;
  };

  std::string text;
  Setting setting;

 protected:
  void OnPaint(Painter& painter) const override;
};

}  // namespace engine
