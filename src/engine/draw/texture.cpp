/*
 * Makes textures from SVG text or from encoded image bytes, returning null when the input cannot
 * be read.
 */
#include "engine/draw/texture.h"

#include <cmath>

#include "engine/draw/svg.h"
#include "engine/sdl/image_codec.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromSvg(std::string document) {
  const std::optional<Vec2> size = SvgSize(document);
  if (!size) return nullptr;
  auto texture = std::make_shared<Texture>();
  // Rounds up so that a fractional edge keeps its last partial pixel: 10.2 by 7 becomes 11 by 7.
  texture->size = {static_cast<int>(std::ceil(size->x)), static_cast<int>(std::ceil(size->y))};
  texture->svg = std::move(document);
  return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, TextureFormat format) {
  std::optional<DecodedImage> image = DecodeImage(bytes, format != TextureFormat::RGB24);
  if (!image) return nullptr;
  return std::make_shared<Texture>(Texture{.size = image->size, .format = format, .pixels = std::move(image->pixels)});
}

}  // namespace engine
