#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/draw/color.h"
#include "engine/geometry.h"

namespace engine {

// Premultiplied 0xAARRGGBB.
using Pixel = std::uint32_t;

constexpr Pixel OpaqueWhite = 0xFFFFFFFF;

Pixel Premultiplied(const Color& color);
constexpr bool IsOpaque(Pixel pixel) { return pixel >> 24 == 0xFF; }

// Whole pixels, without the right and bottom edges.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  // Every pixel that `rect` touches, and those whose centres it holds. Both are empty unless it is finite.
  static PixelRect Around(const Rect& rect);
  static PixelRect Nearest(const Rect& rect);

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  PixelSize Size() const { return {Width(), Height()}; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{Width()} * Height(); }
  PixelRect Grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
  bool Contains(const PixelRect& other) const { return Intersection(other) == other; }
  PixelRect Intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  PixelRect Union(const PixelRect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }

  bool operator==(const PixelRect&) const = default;
};

// Somebody else's pixels to paint on. Painters touch nothing outside `clip`.
struct Surface {
  Pixel* pixels = nullptr;
  std::ptrdiff_t stride = 0;
  PixelRect clip;

  static Surface Over(Pixel* pixels, PixelSize size, int stride) {
    return {pixels, stride, {0, 0, size.width, size.height}};
  }

  Pixel* At(int x, int y) const { return pixels + y * stride + x; }
  Surface Within(const PixelRect& rect) const { return {pixels, stride, clip.Intersection(rect)}; }
};

// A picture at one size. A clear frame one pixel wide surrounds it, so that sampling needs no case for the edges.
class Bitmap {
 public:
  explicit Bitmap(PixelSize size = {}) : size_(size), pixels_(Stride() * (size.height + 2)) {}

  PixelSize Size() const { return size_; }
  std::ptrdiff_t Stride() const { return size_.width + 2; }
  std::size_t Bytes() const { return pixels_.size() * sizeof(Pixel); }
  Pixel* Row(int y) { return pixels_.data() + (y + 1) * Stride() + 1; }
  const Pixel* Row(int y) const { return pixels_.data() + (y + 1) * Stride() + 1; }

  // Where its top left corner lies from the point that it is drawn at: a glyph hangs from its baseline.
  int left = 0;
  int top = 0;
  // Rows that hide all that is behind them, and so can be copied. Empty for a glyph.
  std::vector<bool> opaqueRows;

 private:
  PixelSize size_;
  std::vector<Pixel> pixels_;
};

}  // namespace engine
