#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw/texture.h"
#include "engine/runtime/speaker.h"

namespace engine {

struct AnimatorController;

// What the game ships with, by path: files below the assets folder, named without their extension, and values
// registered by code. Each is loaded once. A missing file is named on the log once and comes back empty.
class Resources {
 public:
  // Also forgets everything loaded or registered so far.
  static void SetFolder(std::string folder);
  static const std::string& Folder();

  static std::optional<std::string> LoadText(const std::string& path);                      // .txt
  static Sprite LoadSprite(const std::string& path);                                        // .svg
  static AudioClip LoadClip(const std::string& path);                                       // .wav
  static std::shared_ptr<const AnimatorController> LoadAnimation(const std::string& path);  // .anim

  template <class T>
  static void Register(const std::string& path, std::shared_ptr<T> resource) {
    Slot(path) = std::move(resource);
  }
  static bool IsRegistered(const std::string& path) { return Slot(path).has_value(); }

  // Null when nothing is registered there, or something of another type.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    const auto* resource = std::any_cast<std::shared_ptr<T>>(&Slot(path));
    return resource ? *resource : nullptr;
  }

 private:
  static std::any& Slot(const std::string& path);

  template <class T, class Make>
  static std::shared_ptr<const T> LoadFile(const std::string& file, Make make);
};

}  // namespace engine
