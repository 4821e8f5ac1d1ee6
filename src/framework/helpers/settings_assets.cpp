/*
 * Both searches walk their list in order, skip empty entries and stop at the first equal name, so
 * a later namesake stays hidden.
 */
#include "framework/helpers/settings_assets.h"

namespace Zolv::SettingsAssets {

engine::Sprite ObjectPool::GetTexture(std::string_view name) const {
  for (const std::any& resource : asset) {
    // Given a pointer, any_cast answers null for another type instead of throwing, so mixed
    // entries are passed over.
    const auto* texture = std::any_cast<engine::Sprite>(&resource);
    if (texture && *texture && (*texture)->name == name) return *texture;
  }
  return nullptr;
}

engine::Sprite TextPool::GetTexture(std::string_view name) const {
  for (const auto& resource : asset) {
    if (resource && resource->name == name)
      return TextureCustom::ToTexture(resource.get(), engine::FilterMode::Trilinear);
  }
  return nullptr;
}

}  // namespace Zolv::SettingsAssets
