#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/current.h"
#include "engine/runtime/fault.h"
#include "engine/scene/component.h"

namespace engine {

// Owns every object, and takes components through their lives. The engine's own business: games go through
// Object and Component.
class World : public Current<World> {
 public:
  World();
  ~World();

  // The invisible parent of the top objects.
  Object& Root() { return *root_; }
  // In building order. Those destroyed in this frame are still listed.
  const std::vector<Component*>& Components() const { return components_; }

  // Runs game code: an exception is reported against `culprit` and goes no further. When the outermost step
  // returns, the components that it added wake.
  template <class Function>
  void Step(const std::type_info& culprit, Function&& function) {
    ++depth_;
    try {
      function();
    } catch (...) {
      ReportFault(culprit);
    }
    if (--depth_ == 0 && !sleepers_.empty()) WakeAll();
  }

  // Runs a scene's builder. Nothing that it makes wakes before it is done.
  void Build(const Action& builder);
  void Enlist(Component& component);
  void WakeAll();
  void Wake(Object& tree);
  void Refresh(Object& tree);
  void Validate(Component& component);
  bool IsValidating() const { return validating_; }

  void StartNewcomers();
  // Runs a step of every live component that has started.
  void Broadcast(void (Component::*step)());
  void BroadcastPause(bool paused);

  void DestroyLater(Object& object, float delay);
  void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
  void DestroyNow(Object& object);
  void DestroyScene();
  void DestroyAll();
  // Destroys what is due, and frees what has been destroyed. No game code may be running.
  void Sweep();

 private:
  struct Doom {
    Ref<Object> object;
    double time;
  };

  static std::vector<Component*> ComponentsOf(const Object& tree);
  static void Vanish(Object& tree);
  void Retire(Component& component);

  std::unique_ptr<Object> root_;
  std::vector<Component*> components_;
  std::vector<Component*> sleepers_;
  std::vector<Doom> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<std::unique_ptr<Entity>> graveyard_;
  std::uint64_t nextSerial_ = 0;
  int depth_ = 0;
  bool building_ = false;
  bool validating_ = false;
};

}  // namespace engine
