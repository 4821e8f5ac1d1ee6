#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/current.h"
#include "engine/runtime/signal.h"

namespace engine {

// A scene is the plain function that makes its objects. Its place in the table is its build index.
struct Scene {
  std::string name;
  Action build;
};

// A change of scene that is under way.
struct SceneLoad {
  static constexpr float ReadyProgress = 0.9f;

  // Stays at ReadyProgress while the activation is held back, and is 1 once the scene stands.
  float progress = 0;
  bool allowActivation = true;
};

// Replaces one scene by another, between two frames. Naming a scene that is not in the table throws.
class Scenes : public Current<Scenes> {
 public:
  explicit Scenes(std::vector<Scene> table) : table_(std::move(table)) {}

  // A later request replaces one that has not arrived yet.
  static std::shared_ptr<SceneLoad> Load(std::string_view name);
  static std::shared_ptr<SceneLoad> Load(int buildIndex);

  // Empty before the first scene.
  static const std::string& ActiveName() { return Get().activeName_; }
  static bool IsLoading() { return Get().load_ != nullptr; }

  // Raised when a new scene's components have been created and enabled.
  static Signal<>& OnLoaded() { return Get().onLoaded_; }

 private:
  friend class Engine;

  void Advance();

  std::vector<Scene> table_;
  std::string activeName_;
  std::shared_ptr<SceneLoad> load_;
  int nextIndex_ = 0;
  Signal<> onLoaded_;
};

}  // namespace engine
