#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

enum class TextureFormat { RGBA32, ARGB32, RGB24 };
enum class FilterMode { Point, Bilinear, Trilinear };

// A picture in memory: either pixels, or a drawing that is rasterised at whatever size it is shown.
struct Texture {
  // An SVG document. Null when it does not parse.
  static std::shared_ptr<Texture> FromSvg(std::string document);
  // PNG or JPEG bytes. Null when they are neither.
  static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes,
                                         TextureFormat format = TextureFormat::RGBA32);

  std::string name;
  PixelSize size;
  TextureFormat format = TextureFormat::RGBA32;
  FilterMode filterMode = FilterMode::Bilinear;
  std::vector<std::uint32_t> pixels;  // Premultiplied 0xAARRGGBB, top row first. Empty for a drawing.
  std::string svg;
};

// A texture as widgets hold it. It must not change once it has been drawn.
using Sprite = std::shared_ptr<const Texture>;

}  // namespace engine
