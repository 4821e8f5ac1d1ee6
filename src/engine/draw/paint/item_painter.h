#pragma once

#include <future>
#include <optional>

#include "engine/draw/draw_list.h"
#include "engine/draw/paint/bitmap_cache.h"

namespace engine {

class FontFace;

// Paints single items, and keeps the bitmaps that pictures and texts need.
class ItemPainter {
 public:
  // What is changing size is a draft, stretched from a bitmap of another size. Painted again at the same size in the
  // next frame, it is final. A large picture stays a draft a little longer, while another thread rasterises it.
  enum class Finish { Final, Draft };

  // Every pixel that an item may touch, and some that it surely hides.
  static PixelRect BoundsOf(const DrawItem& item);
  static PixelRect OpaquePartOf(const DrawItem& item);

  // The surface must be clipped to the item's bounds, and not be empty.
  Finish Paint(const Surface& surface, const DrawItem& item);

  // The larger the screen, the more bitmaps are kept.
  void EndFrame(PixelSize screen);

  const BitmapCache& Pictures() const { return pictures_; }
  const BitmapCache& Glyphs() const { return glyphs_; }

 private:
  struct Pen {
    FontFace& face;
    float pixelsPerEm;
    Pixel color;
  };

  struct PendingPicture {
    BitmapCache::Key key;
    Sprite sprite;
    std::future<Bitmap> bitmap;
  };

  const Bitmap& BitmapFor(const Sprite& sprite, PixelSize size);
  const Bitmap& Keep(const BitmapCache::Key& key, const Sprite& sprite, Bitmap bitmap);
  Finish PaintPicture(const Surface& surface, const PictureFigure& picture, Pixel tint, const Affine& toScreen);
  Finish PaintText(const Surface& surface, const TextLayout& layout, Pixel color, const Affine& toScreen);
  // Paints nothing, and says so, while the size is changing.
  bool PaintSharpGlyph(const Surface& surface, const Pen& pen, std::uint32_t glyph, Vec2 position);
  void PaintStretchedGlyph(const Surface& surface, const Pen& pen, std::uint32_t glyph, const Affine& emsToScreen);

  BitmapCache pictures_;
  BitmapCache glyphs_;
  std::optional<PendingPicture> pending_;
};

}  // namespace engine
