#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/draw/pixels.h"
#include "engine/draw/text_layout.h"

namespace engine {

// One typeface in one weight and script, shaped by HarfBuzz and rasterised by FreeType. Main thread only.
class FontFace {
 public:
  // Lengths are in ems, y downwards.
  struct ShapedGlyph {
    std::uint32_t id = 0;
    std::size_t byte = 0;  // Where its characters begin in the text.
    Vec2 offset{};
    float advance = 0;
  };

  // Opened on first use and kept. A font that is missing is named on the log, and the system's default stands in.
  static FontFace& For(const Font& font, Script script);

  FontFace(const Font& font, Script script);
  ~FontFace();

  std::vector<ShapedGlyph> Shape(std::string_view text) const;

  // White, anchored on the baseline and moved right by `shift` of a pixel. Hinting fits it to the rows of pixels only,
  // so that spacing is the same at every size.
  Bitmap Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift, bool hinted);

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace engine
