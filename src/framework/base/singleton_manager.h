#pragma once

#include "engine/runtime/log.h"
#include "engine/runtime/type_name.h"
#include "engine/scene/component.h"

// A manager that is found by its type. As it stands, the first one lives for the whole process and later copies remove
// their objects. A manager that belongs to its scene overrides OnCreate, if only with an empty body.
template <class T>
class SingletonManager : public engine::Component {
 public:
  // Searches the active objects whenever no live instance is known. Null when there is none.
  static engine::Ref<T> Instance() {
    if (!instance_) instance_ = engine::Find<T>();
    return instance_.Get();
  }

 protected:
  void OnCreate() override { KeepInstance(); }

  void KeepInstance() {
    if (Instance() == this) {
      Owner().KeepAcrossScenes();
    } else {
      Owner().Destroy();
    }
  }

  // For a manager that shares its object: a later copy removes its component alone, and gets false.
  bool KeepInstanceOrRemoveComponent() {
    const bool isInstance = Instance() == this;
    if (isInstance) {
      Owner().KeepAcrossScenes();
    } else {
      Destroy();
    }
    return isInstance;
  }

 private:
  static inline engine::Ref<T> instance_;
};

// A component that is found by its type and that the scene is required to hold: its absence is an error in any build.
template <class T>
class RequiredSingleton : public engine::Component {
 public:
  static engine::Ref<T> Instance() {
    if (!instance_) instance_ = engine::Find<T>();
    if (!instance_) engine::Log(engine::LogLevel::Error, engine::TypeName(typeid(T)) + "is nothing");
    return instance_.Get();
  }

 private:
  static inline engine::Ref<T> instance_;
};
