/*
 * Widens a row of points into quads and paints them one by one. Each point gets one normal from
 * its neighbours, and Vertices offsets the point by it to both sides.
 */
#include "ui/charts/ui_line_graphic.h"

#include <cmath>

#include "engine/scene/stage.h"

using namespace engine;

Vec2 UILineGraphic::CalcNormal(std::optional<Vec2> prev, Vec2 current, std::optional<Vec2> next) {
  constexpr float ShortestDirection = 0.00001f;
  // A missing neighbour is replaced by the point itself. From (0, 0) to (10, 0), this is (-10, 0)
  // and the normal (0, -1).
  const Vec2 along = prev.value_or(current) - next.value_or(current);
  const float length = std::hypot(along.x, along.y);
  return length > ShortestDirection ? Vec2{-along.y, along.x} / length : Vec2{0, 0};
}

std::vector<UILineGraphic::Vertex> UILineGraphic::Vertices() const {
  std::vector<Vertex> vertices;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 from = points[i], to = points[i + 1];
    // Adjoining quads use the same normal at their common point, so their edges meet without a
    // gap.
    const Vec2 a = NormalAt(i) * width, b = NormalAt(i + 1) * width;
    vertices.insert(vertices.end(), {{from - a, {0, 0}}, {to - b, {1, 0}}, {to + b, {1, 1}}, {from + a, {0, 1}}});
  }
  return vertices;
}

void UILineGraphic::OnPaint(Painter& painter) const {
  constexpr size_t Corners = 4;
  PolygonFigure quad;
  for (const Vertex& vertex : Vertices()) {
    quad.points.push_back(vertex.position);
    if (quad.points.size() == Corners) painter.Draw(std::exchange(quad, {}), Tint());
  }
}

Vec2 UILineGraphic::NormalAt(size_t index) const {
  const auto at = [&](size_t i) { return i < points.size() ? std::optional(points[i]) : std::nullopt; };
  return CalcNormal(index > 0 ? at(index - 1) : std::nullopt, points[index], at(index + 1));
}
