#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/helpers/texture_custom.h"

// Lists of resources to be found by name. GetTexture takes the first that fits, and gives null when none does.
namespace Zolv::SettingsAssets {

struct ObjectPool {
  // Of any kind. A texture is held as an engine::Sprite.
  std::vector<std::any> asset;

  engine::Sprite GetTexture(std::string_view name) const;
};

struct TextPool {
  std::vector<std::shared_ptr<const TextResource>> asset;

  // Decodes it anew at every call.
  engine::Sprite GetTexture(std::string_view name) const;
};

}  // namespace Zolv::SettingsAssets
