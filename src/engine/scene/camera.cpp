/*
 * Turns a camera's viewport fractions into whole screen pixels, and builds the world-to-screen map
 * from them.
 */
#include "engine/scene/camera.h"

#include <cmath>

namespace engine {

Rect Camera::PixelRect(PixelSize screen) const {
  const auto pixel = [&](Vec2 fraction) {
    // Rounding corners instead of sizes lets viewports that share an edge meet without a gap.
    return Vec2{std::round(fraction.x * screen.width), std::round((1 - fraction.y) * screen.height)};
  };
  return Rect::Between(pixel(viewport.Min()), pixel(viewport.Max()));
}

Affine Camera::WorldToScreen(PixelSize screen) const {
  const Rect pixels = PixelRect(screen);
  const float scale = pixels.height / (2 * orthographicSize);
  const Vec3 eye = Owner().Position();
  return {{scale, 0}, {0, -scale}, pixels.Center() + Vec2{-eye.x, eye.y} * scale};
}

}  // namespace engine
