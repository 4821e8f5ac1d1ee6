#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/pixels.h"

namespace engine {

// Each pixel is covered by the exact share of it that lies inside the outline.
void PaintPolygon(const Surface& surface, const PolygonFigure& polygon, Pixel color, const Affine& toScreen);

// A translucent line is no darker where it meets or crosses itself.
void PaintLine(const Surface& surface, const LineFigure& line, Pixel color, const Affine& toScreen);

}  // namespace engine
