#include "framework/helpers/texture_custom.h"

using namespace engine;

namespace Zolv {
namespace TextureCustom {

Sprite BytesToTexture(Bytes bytes, TextureFormat format, FilterMode filter) {
  if (bytes.empty()) return nullptr;
  std::shared_ptr<Texture> texture = Texture::Decode(bytes, format);
  if (texture) texture->filterMode = filter;
  return texture;
}

Sprite ToTexture(const TextResource* resource, TextureFormat format, FilterMode filter) {
  return resource ? BytesToTexture(resource->bytes, format, filter) : nullptr;
}

Sprite BytesToTexture(Bytes bytes, FilterMode filter) { return BytesToTexture(bytes, TextureFormat::RGBA32, filter); }

Sprite BytesToTexture(const TextResource* resource, FilterMode filter) { return ToTexture(resource, filter); }

Sprite ToTexture(const TextResource* resource, FilterMode filter) {
  return ToTexture(resource, TextureFormat::RGBA32, filter);
}

Sprite TextResourceToTexture(const TextResource* resource, FilterMode filter) { return ToTexture(resource, filter); }

}  // namespace TextureCustom

Sprite ByteCustom::ToTexture(TextureCustom::Bytes bytes, TextureFormat /*format*/, FilterMode filter) {
  return TextureCustom::BytesToTexture(bytes, TextureFormat::ARGB32, filter);
}

}  // namespace Zolv
