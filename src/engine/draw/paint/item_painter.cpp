/*
 * Paints draw items by the kind of their figure, and keeps rasterised pictures and glyphs in two
 * caches. Boxes, polygons and lines go straight to their painters. Pictures and texts first look
 * for a bitmap of the exact size; while the size is changing, one of another size may be stretched
 * instead and the result reported as a draft. EndFrame has to follow the painting of each frame,
 * since it ages both caches and takes in the picture that another thread has rasterised.
 */
#include "engine/draw/paint/item_painter.h"

#include <cmath>
#include <utility>

#include "engine/draw/font_face.h"
#include "engine/draw/paint/bitmap_painter.h"
#include "engine/draw/paint/box_painter.h"
#include "engine/draw/paint/path_painter.h"
#include "engine/draw/paint/placement.h"
#include "engine/draw/rasterize.h"

namespace engine {
namespace {

// In pixels. Anything larger is stretched from a bitmap of this size.
constexpr int LargestPicture = 4096;
constexpr float LargestEm = 512;

// In pixels. Rasterising more would take a good part of a frame.
constexpr int LargestQuickArea = 300 * 300;

constexpr int GlyphShifts = 4;  // Glyphs are placed to a quarter of a pixel,
constexpr int EmSteps = 16;     // and sized to a sixteenth.

std::uintptr_t AddressOf(const void* source) { return reinterpret_cast<std::uintptr_t>(source); }

Rect Around(const std::vector<Vec2>& points) {
  if (points.empty()) return {};
  Vec2 min = points.front();
  Vec2 max = min;
  for (const Vec2 point : points) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  return Rect::Between(min, max);
}

// What each figure covers of its own plane.
Rect Extent(const BoxFigure& box) {
  const Rect rect{0, 0, box.size.x, box.size.y};
  // Growing an empty box would give it an extent, so emptiness is settled first.
  return rect.IsEmpty() ? rect : rect.Grown(std::max(0.f, box.softness));
}
Rect Extent(const PictureFigure& picture) {
  // A figure without its sprite or layout has no bounds. Paint relies on this, as it dereferences
  // both and is not to be called for an empty area.
  return picture.sprite ? Rect{0, 0, picture.size.x, picture.size.y} : Rect{};
}
Rect Extent(const TextFigure& text) { return text.layout ? text.layout->bounds : Rect{}; }
Rect Extent(const PolygonFigure& polygon) { return Around(polygon.points); }
Rect Extent(const LineFigure& line) {
  // The comparison is negated so that a thickness that is not a number also gives nothing. Points
  // that all coincide still have an extent, that of a dot.
  return line.points.empty() || !(line.thickness > 0) ? Rect{} : Around(line.points).Grown(line.thickness / 2);
}

}  // namespace

PixelRect ItemPainter::BoundsOf(const DrawItem& item) {
  constexpr int Spill = 1;  // For snapping and smooth edges.
  const Rect extent = std::visit([](const auto& figure) { return Extent(figure); }, item.figure);
  if (extent.IsEmpty()) return {};
  const PixelRect touched = PixelRect::Around(item.toScreen.Bounds(extent));
  return touched.IsEmpty() ? PixelRect{} : touched.Grown(Spill).Intersection(PixelRect::Nearest(item.clip));
}

PixelRect ItemPainter::OpaquePartOf(const DrawItem& item) {
  const auto* box = std::get_if<BoxFigure>(&item.figure);
  if (!box) return {};
  return engine::OpaquePartOf(*box, item.color, item.toScreen).Intersection(PixelRect::Nearest(item.clip));
}

ItemPainter::Finish ItemPainter::Paint(const Surface& surface, const DrawItem& item) {
  // Boxes come before the test for a clear colour, because that colour is the fill alone and a
  // border may still show.
  if (const auto* box = std::get_if<BoxFigure>(&item.figure)) {
    PaintBox(surface, *box, item.color, item.toScreen);
    return Finish::Final;
  }
  const Pixel color = Premultiplied(item.color);
  if (color == 0) return Finish::Final;
  if (const auto* picture = std::get_if<PictureFigure>(&item.figure)) {
    return PaintPicture(surface, *picture, color, item.toScreen);
  }
  if (const auto* text = std::get_if<TextFigure>(&item.figure)) {
    return PaintText(surface, *text->layout, color, item.toScreen);
  }
  if (const auto* polygon = std::get_if<PolygonFigure>(&item.figure)) {
    PaintPolygon(surface, *polygon, color, item.toScreen);
  } else {
    PaintLine(surface, std::get<LineFigure>(item.figure), color, item.toScreen);
  }
  return Finish::Final;
}

void ItemPainter::EndFrame(PixelSize screen) {
  // A wait of no time only asks whether the thread is done, and never holds up the frame.
  if (pending_ && pending_->bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // Emptied before the result is fetched, so that even if get() rethrows an error of the thread,
    // the place is free for the next picture.
    PendingPicture done = *std::exchange(pending_, std::nullopt);
    // Kept before the cache ends its frame: the bitmap then bears this frame's stamp and cannot be
    // dropped at once.
    Keep(done.key, done.sprite, done.bitmap.get());
  }
  constexpr std::size_t Megabyte = 1 << 20;
  const std::size_t screenBytes = sizeof(Pixel) * screen.width * screen.height;
  // For 1920 x 1080 pixels of four bytes, a screen is about 7.9 MB, which gives pictures 31.6 MB
  // and glyphs 7.9 MB. The fixed amounts serve small screens.
  pictures_.EndFrame(std::max(8 * Megabyte, 4 * screenBytes));
  glyphs_.EndFrame(std::max(3 * Megabyte, screenBytes));
}

const Bitmap& ItemPainter::BitmapFor(const Sprite& sprite, PixelSize size) {
  const BitmapCache::Key key{AddressOf(sprite.get()), size.width, size.height};
  if (const Bitmap* exact = pictures_.Find(key)) return *exact;

  // Called on every miss, as it also records the size for the next frame to compare with.
  const bool atRest = pictures_.NoteMiss(key) == BitmapCache::Demand::Steady;
  // By area, not by side: 400 x 200 is quick, 400 x 300 is not.
  const bool isQuick = size.width * size.height <= LargestQuickArea;
  const Bitmap* draft = atRest && isQuick ? nullptr : pictures_.FindSimilar(key);
  // With nothing similar to show, even a large picture is rasterised here and now, and the frame
  // waits for it.
  if (!draft) return Keep(key, sprite, Rasterize(*sprite, size));
  // One picture at a time goes to the other thread. Others at rest stay drafts, miss again in each
  // frame they are painted, and so get their turn once the place is free. The lambda holds its own
  // copy of the sprite handle. Destroying a future from std::async waits for its thread, so
  // destroying the painter may wait too.
  if (atRest && !pending_) {
    pending_ = {key, sprite, std::async(std::launch::async, [sprite, size] { return Rasterize(*sprite, size); })};
  }
  return *draft;
}

const Bitmap& ItemPainter::Keep(const BitmapCache::Key& key, const Sprite& sprite, Bitmap bitmap) {
  // The sprite's own data is counted along with the bitmap, since the cache keeps it alive.
  return pictures_.Add(key, std::move(bitmap), sprite, sprite->svg.size() + sprite->pixels.size() * sizeof(Pixel));
}

ItemPainter::Finish ItemPainter::PaintPicture(const Surface& surface, const PictureFigure& picture, Pixel tint,
                                              const Affine& toScreen) {
  const Vec2 extent = picture.size * ScaleOf(toScreen);
  const PixelRect place = SnapSize({toScreen.origin.x, toScreen.origin.y, extent.x, extent.y});
  if (place.IsEmpty()) return Finish::Final;
  const PixelSize size{std::min(place.Width(), LargestPicture), std::min(place.Height(), LargestPicture)};
  const Bitmap& bitmap = BitmapFor(picture.sprite, size);

  if (IsUpright(toScreen) && bitmap.Size() == place.Size()) {
    PaintBitmap(surface, bitmap, place.left, place.top, tint);
  } else {
    // The size of one bitmap pixel in the figure's units: a figure 100 wide with a bitmap of 50
    // gives 2.
    const Vec2 pixel = picture.size / Vec2(bitmap.Size().width, bitmap.Size().height);
    PaintBitmap(surface, bitmap, toScreen * Affine{{pixel.x, 0}, {0, pixel.y}}, tint);
  }
  // Compared with the capped size, not with `place`: a picture 6000 wide is stretched from 4096
  // and yet final, as no larger bitmap will come.
  return bitmap.Size() == size ? Finish::Final : Finish::Draft;
}

ItemPainter::Finish ItemPainter::PaintText(const Surface& surface, const TextLayout& layout, Pixel color,
                                           const Affine& toScreen) {
  const float em = layout.font.size;
  const Vec2 emSize = ScaleOf(toScreen) * em;
  const Pen pen{FontFace::For(layout.font, layout.script), std::max(emSize.x, emSize.y), color};
  // Negated, so that a size that is not a number is left out as well as one below a pixel.
  if (!(pen.pixelsPerEm >= 1)) return Finish::Final;
  // Sharp glyphs have one size for both directions, so the two scales may differ by less than one
  // step, a sixteenth of a pixel.
  const bool canBeSharp =
      IsUpright(toScreen) && std::abs(emSize.x - emSize.y) * EmSteps < 1 && pen.pixelsPerEm <= LargestEm;
  // A glyph may reach well away from its position, so those up to two ems outside the clip are
  // still painted.
  const Rect withinReach =
      Rect::Between(Vec2(surface.clip.left, surface.clip.top), Vec2(surface.clip.right, surface.clip.bottom))
          .Grown(2 * pen.pixelsPerEm);

  Finish finish = Finish::Final;
  for (const TextLayout::Line& line : layout.lines) {
    for (const TextLayout::Glyph& glyph : line.glyphs) {
      const Vec2 position = toScreen.Point(line.origin + glyph.offset);
      if (!withinReach.Contains(position)) continue;
      if (canBeSharp && PaintSharpGlyph(surface, pen, glyph.id, position)) continue;
      PaintStretchedGlyph(surface, pen, glyph.id, {toScreen.xAxis * em, toScreen.yAxis * em, position});
      // Text that is turned, uneven or too large is stretched for good, and counts as final.
      if (canBeSharp) finish = Finish::Draft;
    }
  }
  return finish;
}

bool ItemPainter::PaintSharpGlyph(const Surface& surface, const Pen& pen, std::uint32_t glyph, Vec2 position) {
  // Half a step is added so that rounding down finds the nearest quarter: 10.3 becomes column 10
  // and shift 1, while 10.9 becomes column 11 and shift 0.
  const float x = position.x + 0.5f / GlyphShifts;
  const float column = std::floor(x);
  // Just below a whole number, the difference can round up to 1, which would give a shift of 4 and
  // so the key of the next glyph.
  const int shift = std::min(GlyphShifts - 1, static_cast<int>((x - column) * GlyphShifts));
  // 13.3 pixels become 213 steps, and the glyph is rasterised at 13.3125.
  const int size = static_cast<int>(std::lrint(pen.pixelsPerEm * EmSteps));
  const BitmapCache::Key key{AddressOf(&pen.face), size, size, glyph * GlyphShifts + shift};
  const Bitmap* bitmap = glyphs_.Find(key);
  if (!bitmap) {
    // Text of a face that missed nothing in the frame before is sharp from the start; only a
    // change from other sizes is refused.
    if (glyphs_.NoteMiss(key) == BitmapCache::Demand::Changing) return false;
    bitmap = &glyphs_.Add(key, pen.face.Rasterize(glyph, static_cast<float>(size) / EmSteps,
                                                  static_cast<float>(shift) / GlyphShifts, true));
  }
  PaintBitmap(surface, *bitmap, static_cast<int>(column), static_cast<int>(std::floor(position.y + 0.5f)), pen.color);
  return true;
}

void ItemPainter::PaintStretchedGlyph(const Surface& surface, const Pen& pen, std::uint32_t glyph,
                                      const Affine& emsToScreen) {
  // Two sizes to each doubling serve for all those between. Having no height sets their keys apart from sharp ones.
  const float size = std::min(LargestEm, std::round(std::exp2(std::ceil(2 * std::log2(pen.pixelsPerEm)) / 2)));
  // 20 pixels per em give a size of 23, so the bitmap is shrunk a little. Above LargestEm it is
  // enlarged instead.
  const BitmapCache::Key key{AddressOf(&pen.face), static_cast<int>(size), 0, glyph};
  const Bitmap* bitmap = glyphs_.Find(key);
  if (!bitmap) bitmap = &glyphs_.Add(key, pen.face.Rasterize(glyph, size, 0, false));
  PaintBitmap(surface, *bitmap, emsToScreen * Affine{{1 / size, 0}, {0, 1 / size}}, pen.color);
}

}  // namespace engine
