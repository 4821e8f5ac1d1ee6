#pragma once

#include "engine/draw/pixels.h"

namespace engine {

// How a figure's plane meets the grid of pixels.

// How many pixels long each axis is.
Vec2 ScaleOf(const Affine& toScreen);

// Neither turned, skewed nor mirrored.
bool IsUpright(const Affine& toScreen);

// The pixels nearest to `rect` whose number depends on its size alone, wherever it is. At least one each way.
PixelRect SnapSize(const Rect& rect);

// Narrows `row`, one pixel high, to the pixels whose centres `toLocal` takes into `rect`.
PixelRect CrossingOf(PixelRect row, const Affine& toLocal, const Rect& rect);

inline Vec2 PixelCenter(int x, int y) { return {x + 0.5f, y + 0.5f}; }

}  // namespace engine
