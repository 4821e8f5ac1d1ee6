/*
 * Turns colours and rectangles given in floats into premultiplied pixels and whole-pixel
 * rectangles, taming NaN and huge values on the way.
 */
#include "engine/draw/pixels.h"

#include <cmath>

namespace engine {
namespace {

// Beyond any screen, yet far from overflowing an int.
constexpr float Farthest = 1 << 20;

// Clamped first, as converting a float that is out of an int's range is undefined.
int Whole(float coordinate) { return static_cast<int>(std::clamp(coordinate, -Farthest, Farthest)); }

bool IsDrawable(const Rect& rect) { return !rect.IsEmpty() && std::isfinite(rect.Max().x + rect.Max().y); }

// Reads NaN as 0.
float Unit(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

}  // namespace

Pixel Premultiplied(const Color& color) {
  // Channels are scaled by the unrounded alpha and can't end up above the rounded one, which
  // blending relies on. Alpha 0.4 gives 102, and red 0.5 then gives 51.
  const float alpha = Unit(color.a) * 255;
  const auto channel = [alpha](float value) { return static_cast<Pixel>(std::lrint(Unit(value) * alpha)); };
  return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

PixelRect PixelRect::Around(const Rect& rect) {
  if (!IsDrawable(rect)) return {};
  const Vec2 max = rect.Max();
  return {Whole(std::floor(rect.x)), Whole(std::floor(rect.y)), Whole(std::ceil(max.x)), Whole(std::ceil(max.y))};
}

PixelRect PixelRect::Nearest(const Rect& rect) {
  if (!IsDrawable(rect)) return {};
  // Halves go up, so 0.5 to 2.5 becomes 1 to 3, and rectangles that share an edge still share it.
  const auto nearest = [](float coordinate) { return Whole(std::floor(coordinate + 0.5f)); };
  return {nearest(rect.x), nearest(rect.y), nearest(rect.Max().x), nearest(rect.Max().y)};
}

}  // namespace engine
