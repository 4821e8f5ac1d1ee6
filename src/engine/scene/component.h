#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Painter;
struct Placement;

// A piece of an object's look or behaviour. The engine calls its steps; an exception ends the step, is logged, and
// the frame goes on.
class Component : public Entity {
 public:
  // Not yet there in a constructor.
  Object& Owner() const { return *owner_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool IsLive() const { return live_; }

  // Removes this component alone, at the end of the frame.
  void Destroy();

  // The first step runs at once. The routine ends with the component; hiding it does not stop the routine.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  // Calls `action` after `delay` seconds and then every `period` seconds, without drifting.
  RoutineHandle Repeat(double delay, double period, Action action);

 protected:
  Component() = default;
  // A copy has the original's fields, and a life of its own still ahead.
  Component(const Component& original) : Entity(original), answers_(original.answers_), enabled_(original.enabled_) {}

  // Once, just before OnCreate, with Application::IsPlaying false: what an editor would do to the scene.
  virtual void OnValidate() {}
  // Once, when the object is first active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first OnFrame.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  // Changes how the object and all below it are drawn.
  virtual void OnPlace(Placement& /*placement*/) const {}
  virtual void OnPaint(Painter& /*painter*/) const {}

  // Lets messages of that name call a method, which takes nothing, the message's text or its std::any.
  template <class T, class... Parameter>
  void Answer(std::string method, void (T::*function)(Parameter...));

 private:
  friend class Object;
  friend class Stage;
  friend class World;
  friend class Engine;

  // Only a component that is Awake or Created answers a change of its object, so no step runs inside its own OnCreate
  // or OnDestroy.
  enum class Phase : std::uint8_t { Asleep, Awake, Creating, Created, Retiring };

  struct MessageHandler {
    std::string method;
    std::function<void(Component&, const std::any&)> call;
  };

  template <class Parameter>
  static const auto& Unpack(const std::any& argument) {
    using Wanted = std::decay_t<Parameter>;
    if constexpr (std::is_same_v<Wanted, std::any>) {
      return argument;
    } else {
      return std::any_cast<const std::conditional_t<std::is_same_v<Wanted, std::string_view>, std::string, Wanted>&>(
          argument);
    }
  }

  void Wake();
  // Runs whichever of OnCreate, OnEnable and OnDisable the component's state calls for.
  void Refresh();

  Object* owner_ = nullptr;
  Object::Copier copier_ = nullptr;
  std::vector<MessageHandler> answers_;
  std::uint64_t serial_ = 0;  // Its place in the building order.
  Phase phase_ = Phase::Asleep;
  bool enabled_ = true;
  bool live_ = false;
  bool started_ = false;
  bool hasRoutines_ = false;
};

template <class T, class... Parameter>
void Component::Answer(std::string method, void (T::*function)(Parameter...)) {
  std::erase_if(answers_, [&](const MessageHandler& handler) { return handler.method == method; });
  answers_.push_back({std::move(method), [function](Component& self, [[maybe_unused]] const std::any& argument) {
                        (static_cast<T&>(self).*function)(Unpack<Parameter>(argument)...);
                      }});
}

namespace detail {
Component* FindComponent(bool (*matches)(Component&));
}

// The earliest built component of that type on an active object.
template <class T>
T* Find() {
  return static_cast<T*>(detail::FindComponent([](Component& each) { return dynamic_cast<T*>(&each) != nullptr; }));
}

// Wakes the components added so far without waiting for the current step to return.
void WakeNewcomers();

}  // namespace engine
