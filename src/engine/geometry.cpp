/*
 * Inverts affine maps and finds the upright bounds of rectangles sent through them.
 */
#include "engine/geometry.h"

#include <cmath>
#include <limits>

namespace engine {

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  const float factor = determinant != 0 ? 1 / determinant : std::numeric_limits<float>::quiet_NaN();
  Affine inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor};
  // The new axes must be set first, as they carry the origin back: a doubling with origin 6
  // inverts to -3.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = Point(rect.Center());
  // Both sides add to each extent: 4 by 2, turned a quarter, gives 2 by 4.
  const float width = std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height;
  const float height = std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height;
  return {center.x - width / 2, center.y - height / 2, width, height};
}

}  // namespace engine
