/*
 * Draws figures from their points in the graphic's tint, or nothing when a polygon has under three
 * points or a line under two.
 */
#include "engine/widgets/shapes.h"

#include "engine/scene/stage.h"

namespace engine {

void PolygonGraphic::OnPaint(Painter& painter) const {
  if (points.size() >= 3) painter.Draw(PolygonFigure{points}, Tint());
}

void LineGraphic::OnPaint(Painter& painter) const {
  if (points.size() >= 2) painter.Draw(LineFigure{points, thickness, closed}, Tint());
}

}  // namespace engine
