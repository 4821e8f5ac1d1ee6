/*
 * Replaces one scene by another in two stages. Load only checks the request, records its build
 * index and returns a shared progress object, while Advance later tears the old scene down and
 * builds the new one. Until allowActivation is set, each Advance leaves the request pending and
 * the old scene in place.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace engine {

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name) {
  const std::vector<Scene>& table = Get().table_;
  const auto scene = std::ranges::find(table, name, &Scene::name);
  if (scene == table.end()) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
  return Load(static_cast<int>(scene - table.begin()));
}

std::shared_ptr<SceneLoad> Scenes::Load(int buildIndex) {
  Scenes& scenes = Get();
  if (buildIndex < 0 || buildIndex >= std::ssize(scenes.table_)) {
    throw std::invalid_argument(fmt::format("there is no scene {}", buildIndex));
  }
  scenes.nextIndex_ = buildIndex;
  return scenes.load_ = std::make_shared<SceneLoad>();
}

void Scenes::Advance() {
  if (!load_) return;
  // A scene is code, so there is nothing to fetch before it can be built.
  load_->progress = SceneLoad::ReadyProgress;
  if (!load_->allowActivation) return;

  // Emptied before any game code runs, so a Load made while the old scene goes or the new one is
  // built is kept as the next request instead of being lost.
  const std::shared_ptr<SceneLoad> load = std::move(load_);
  const Scene& scene = table_[nextIndex_];
  World& world = World::Get();
  world.DestroyScene();
  activeName_ = scene.name;
  world.Build(scene.build);
  load->progress = 1;
  world.Step(typeid(Scenes), onLoaded_);
}

}  // namespace engine
