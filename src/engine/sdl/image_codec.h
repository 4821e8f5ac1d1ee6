#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/pixels.h"

namespace engine {

struct DecodedImage {
  PixelSize size;
  std::vector<Pixel> pixels;
};

// PNG or JPEG only.
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes, bool keepAlpha);

// Replaces the surface's pixels by the drawing at its own size, or leaves them when it does not parse.
void DrawSvg(std::string_view document, const Surface& surface);

}  // namespace engine
