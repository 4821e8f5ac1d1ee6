/*
 * Loads assets on first request and keeps them in one map, together with what code registers. The
 * typed loaders add an extension and pass LoadFile a way to build the resource; LoadFile checks
 * the map, builds, registers and reads the result back. Since the extension is part of the key, a
 * text and a sprite can share a path.
 */
#include "engine/runtime/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/motion/animation.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

std::string assetsFolder = "assets";
std::unordered_map<std::string, std::any> slots;

std::string Read(const std::string& file) {
  std::ostringstream content;
  // A file that is empty or can't be opened gives an empty string rather than an exception.
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(content).str();
}

}  // namespace

void Resources::SetFolder(std::string folder) {
  assetsFolder = std::move(folder);
  slots.clear();
}

const std::string& Resources::Folder() { return assetsFolder; }

// Looking up an unknown path adds an empty entry, which IsRegistered still reports as not
// registered.
std::any& Resources::Slot(const std::string& path) { return slots[path]; }

template <class T, class Make>
std::shared_ptr<const T> Resources::LoadFile(const std::string& file, Make make) {
  if (!IsRegistered(file)) {
    const std::string fullPath = assetsFolder + "/" + file;
    std::shared_ptr<const T> resource;
    try {
      if (!std::filesystem::is_regular_file(fullPath)) throw std::runtime_error("it is missing");
      resource = make(fullPath);
    } catch (const std::exception& error) {
      Log(LogLevel::Error, fmt::format("cannot load the asset {}: {}", fullPath, error.what()));
    }
    // A failed load is registered as a null pointer. The slot then has a value, so later requests
    // return null without trying or logging again.
    Register(file, resource);
  }
  // The cast out of std::any needs the exact type, so the const here must match the pointer
  // registered above.
  return Load<const T>(file);
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  const auto text = LoadFile<std::string>(
      path + ".txt", [](const std::string& file) { return std::make_shared<std::string>(Read(file)); });
  return text ? std::optional(*text) : std::nullopt;
}

Sprite Resources::LoadSprite(const std::string& path) {
  return LoadFile<Texture>(path + ".svg", [&](const std::string& file) {
    auto texture = Texture::FromSvg(Read(file));
    if (!texture) throw std::runtime_error("it is not an SVG picture");
    texture->name = path;
    return texture;
  });
}

AudioClip Resources::LoadClip(const std::string& path) {
  return LoadFile<Sound>(path + ".wav", [&](const std::string& file) {
    // Only the name and the full path are kept; the sound data is not read here.
    return std::make_shared<Sound>(Sound{path, file});
  });
}

std::shared_ptr<const AnimatorController> Resources::LoadAnimation(const std::string& path) {
  return LoadFile<AnimatorController>(path + ".anim", [](const std::string& file) {
    return std::make_shared<AnimatorController>(AnimatorController::Parse(Read(file)));
  });
}

}  // namespace engine
