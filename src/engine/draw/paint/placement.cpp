/*
 * Maps figures onto the pixel grid: reads scale and uprightness off a transform's axes, fits a
 * rectangle to whole pixels, and cuts a pixel row to the part inside a rectangle.
 */
#include "engine/draw/paint/placement.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

Vec2 ScaleOf(const Affine& toScreen) { return {glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)}; }

bool IsUpright(const Affine& toScreen) {
  constexpr float Slack = 1e-5f;  // What is left of a whole turn after rounding.
  return std::abs(toScreen.xAxis.y) < toScreen.xAxis.x * Slack && std::abs(toScreen.yAxis.x) < toScreen.yAxis.y * Slack;
}

PixelRect SnapSize(const Rect& rect) {
  // Designs often land exactly between two pixels, where rounding errors must not decide.
  constexpr float Bias = 1.f / 256;
  // A width of 10.4 gives floor(10.904), so 10, wherever the rectangle lies. The corner is then
  // rounded separately, so moving it can't change the size.
  const float width = std::max(1.f, std::floor(rect.width + 0.5f + Bias));
  const float height = std::max(1.f, std::floor(rect.height + 0.5f + Bias));
  const Vec2 corner = rect.Center() - Vec2{width, height} / 2.f + (0.5f + Bias);
  return PixelRect::Nearest({std::floor(corner.x), std::floor(corner.y), width, height});
}

PixelRect CrossingOf(PixelRect row, const Affine& toLocal, const Rect& rect) {
  const Vec2 start = toLocal.Point(PixelCenter(0, row.top));
  float first = row.left;
  float last = row.right - 1;
  for (int axis = 0; axis < 2; ++axis) {
    const float step = toLocal.xAxis[axis];
    const float toMin = rect.Min()[axis] - start[axis];
    const float toMax = rect.Max()[axis] - start[axis];
    // One sum catches infinity and NaN in any of the three, which would otherwise reach the casts
    // to int.
    if (!std::isfinite(step + toMin + toMax)) return {};
    if (step == 0) {
      if (toMin > 0 || toMax < 0) return {};
      continue;
    }
    // A negative step swaps the two ends, hence the inner min and max.
    first = std::max(first, std::min(toMin / step, toMax / step));
    last = std::min(last, std::max(toMin / step, toMax / step));
  }
  if (first > last) return {};
  // From 2.3 to 5.8 the centres inside are 3, 4 and 5, returned as 3 to 6.
  return {static_cast<int>(std::ceil(first)), row.top, static_cast<int>(std::floor(last)) + 1, row.bottom};
}

}  // namespace engine
