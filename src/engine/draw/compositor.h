#pragma once

#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/paint/item_painter.h"

namespace engine {

// Turns frame after frame into pixels on one surface, painting only where a frame differs from the one before.
class Compositor {
 public:
  // Returns the rectangles that it painted: none for an unchanged frame, except once to sharpen what has come to rest.
  std::vector<PixelRect> Draw(const DrawList& frame, const Surface& surface);

  // The surface no longer holds the last frame.
  void Invalidate() { screen_ = {}; }

  const BitmapCache& Pictures() const { return painter_.Pictures(); }
  const BitmapCache& Glyphs() const { return painter_.Glyphs(); }

 private:
  void Repaint(const Surface& surface);

  ItemPainter painter_;
  PixelRect screen_;
  DrawList shown_;
  std::vector<PixelRect> bounds_;  // Of each item shown.
  std::vector<PixelRect> drafts_;
};

}  // namespace engine
