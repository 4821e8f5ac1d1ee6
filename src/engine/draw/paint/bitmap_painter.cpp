/*
 * Blends a bitmap onto the clipped part of a surface, either pixel for pixel or through an affine
 * map. The mapped form works backwards, from screen pixels to points of the bitmap. Upright maps
 * are handed over whole to BlendStretched, while turned ones are sampled row by row.
 */
#include "engine/draw/paint/bitmap_painter.h"

#include "engine/draw/paint/placement.h"
#include "engine/draw/paint/spans.h"

namespace engine {

void PaintBitmap(const Surface& surface, const Bitmap& bitmap, int x, int y, Pixel tint) {
  const int left = x + bitmap.left;
  const int top = y + bitmap.top;
  const PixelRect area = surface.clip.Intersection({left, top, left + bitmap.Size().width, top + bitmap.Size().height});
  if (area.IsEmpty()) return;
  // A tint would change the colours, so only untinted rows may be copied. `opaqueRows` can be
  // empty, and must not be indexed then.
  const bool mayCopy = tint == OpaqueWhite && !bitmap.opaqueRows.empty();
  for (int row = area.top; row < area.bottom; ++row) {
    // Skips what the clip cuts off: with `left` at -3 and the clip at 0, a row starts at its
    // fourth pixel.
    const Pixel* source = bitmap.Row(row - top) + (area.left - left);
    if (mayCopy && bitmap.opaqueRows[row - top]) {
      std::copy_n(source, area.Width(), surface.At(area.left, row));
    } else {
      BlendPixels(surface.At(area.left, row), area.Width(), source, tint);
    }
  }
}

void PaintBitmap(const Surface& surface, const Bitmap& bitmap, const Affine& toScreen, Pixel tint) {
  // `toScreen` counts from the anchor, but sampling counts from the bitmap's corner.
  const Affine fromBitmap = toScreen * Affine{.origin = Vec2(bitmap.left, bitmap.top)};
  const Affine toBitmap = fromBitmap.Inverse();
  const Rect sampled = Rect::Between({0, 0}, Vec2(bitmap.Size().width, bitmap.Size().height)).Grown(0.5f);
  const PixelRect area = surface.clip.Intersection(PixelRect::Nearest(fromBitmap.Bounds(sampled)));
  if (area.IsEmpty()) return;
  if (IsUpright(toScreen)) return BlendStretched(surface.Within(area), bitmap, toBitmap, tint);
  for (int y = area.top; y < area.bottom; ++y) {
    const PixelRect row = CrossingOf({area.left, y, area.right, y + 1}, toBitmap, sampled);
    if (row.IsEmpty()) continue;
    BlendSamples(surface.At(row.left, y), row.Width(), bitmap, toBitmap.Point(PixelCenter(row.left, y)), toBitmap.xAxis,
                 tint);
  }
}

}  // namespace engine
