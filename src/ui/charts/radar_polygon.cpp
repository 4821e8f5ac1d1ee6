/*
 * Turns each value into a corner along its axis, then draws the filled polygon and its closed
 * outline over it.
 */
#include "ui/charts/radar_polygon.h"

#include <cmath>
#include <numbers>

#include "engine/scene/stage.h"

using namespace engine;

Vec2 RadarPolygon::AxisDirection(size_t axis, size_t axisCount) {
  const float angle = 2 * std::numbers::pi_v<float> * axis / axisCount;
  // Sine goes to x, so axis 1 of 4 is (1, 0), to the right.
  return {std::sin(angle), std::cos(angle)};
}

void RadarPolygon::OnPaint(Painter& painter) const {
  // Fewer than three corners enclose nothing.
  if (values.size() < 3) return;
  const float radius = Owner().size.x / 2;
  std::vector<Vec2> corners;
  for (size_t axis = 0; axis < values.size(); ++axis) {
    corners.push_back(AxisDirection(axis, values.size()) * values[axis] * radius);
  }
  painter.Draw(PolygonFigure{corners}, Tint());
  painter.Draw(LineFigure{corners, outlineWidth, true}, outlineColor);
}
