#pragma once

#include "engine/draw/pixels.h"
#include "engine/draw/texture.h"

namespace engine {

// The texture stretched to exactly this size. Clear where it can't be drawn.
Bitmap Rasterize(const Texture& texture, PixelSize size);

}  // namespace engine
