#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/pixels.h"

namespace engine {

// An upright box is snapped to whole pixels, and so is its border. `color` is the fill alone.
void PaintBox(const Surface& surface, const BoxFigure& box, const Color& color, const Affine& toScreen);

// Pixels of which PaintBox leaves nothing showing through.
PixelRect OpaquePartOf(const BoxFigure& box, const Color& color, const Affine& toScreen);

}  // namespace engine
