#pragma once

#include "engine/draw/pixels.h"

namespace engine {

// The innermost loops. Each lays something over `count` pixels of one row, four at a time.

void BlendColor(Pixel* row, int count, Pixel color);
// `coverage` says how much of each pixel the colour covers, from 0 to 255.
void BlendCoverage(Pixel* row, int count, const std::uint8_t* coverage, Pixel color);
void BlendPixels(Pixel* row, int count, const Pixel* source, Pixel tint = OpaqueWhite);
// Walks through the bitmap from `start`, by `step` for each pixel, and mixes the four pixels around each point.
void BlendSamples(Pixel* row, int count, const Bitmap& bitmap, Vec2 start, Vec2 step, Pixel tint);

// The same for all rows of the surface at once, where the walk is level. Much quicker, as the rows share their work.
void BlendStretched(const Surface& surface, const Bitmap& bitmap, const Affine& toBitmap, Pixel tint);

}  // namespace engine
