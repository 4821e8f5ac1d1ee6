#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/draw/texture.h"

// Textures from PNG or JPEG bytes. All give null when there are no bytes, or the bytes are neither.
namespace Zolv {

// The raw bytes of a file that the game ships with.
struct TextResource {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

namespace TextureCustom {

using Bytes = std::span<const std::uint8_t>;

engine::Sprite BytesToTexture(Bytes bytes, engine::TextureFormat format, engine::FilterMode filter);
engine::Sprite ToTexture(const TextResource* resource, engine::TextureFormat format, engine::FilterMode filter);

// These make RGBA32.
engine::Sprite BytesToTexture(Bytes bytes, engine::FilterMode filter);
engine::Sprite BytesToTexture(const TextResource* resource, engine::FilterMode filter);
engine::Sprite ToTexture(const TextResource* resource, engine::FilterMode filter);
engine::Sprite TextResourceToTexture(const TextResource* resource, engine::FilterMode filter);

}  // namespace TextureCustom

namespace ByteCustom {

// Makes ARGB32, whatever format is asked for.
engine::Sprite ToTexture(TextureCustom::Bytes bytes, engine::TextureFormat format = engine::TextureFormat::ARGB32,
                         engine::FilterMode filter = engine::FilterMode::Trilinear);

}  // namespace ByteCustom
}  // namespace Zolv
