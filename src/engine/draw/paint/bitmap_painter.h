#pragma once

#include "engine/draw/pixels.h"

namespace engine {

// Pixel for pixel, with the bitmap's anchor at (x, y).
void PaintBitmap(const Surface& surface, const Bitmap& bitmap, int x, int y, Pixel tint);

// Through any map from the bitmap's pixels, counted from its anchor. Softer and slower.
void PaintBitmap(const Surface& surface, const Bitmap& bitmap, const Affine& toScreen, Pixel tint);

}  // namespace engine
