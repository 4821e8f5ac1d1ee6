#pragma once

#include "engine/runtime/type_name.h"
#include "engine/scene/component.h"
#include "framework/base/debug.h"

namespace Zolv {

// A component whose first copy registers itself when it is created, and stays the instance for as long as it lives.
// A derived class with an OnCreate of its own calls RegisterInstance from there.
template <class T>
class Singleton : public engine::Component {
 public:
  // Never searches or creates. Null, with a line on the log, when none is registered.
  static engine::Ref<T> Instance() {
    if (!Exists() && Debug::IsDebugBuild()) Debug::Log("{} is not exist.", engine::ShortTypeName(typeid(T)));
    return instance_.Get();
  }
  static bool Exists() { return instance_ != nullptr; }

  // False when this component has just become the instance. A later copy removes its object.
  virtual bool RegisterInstance() {
    if (!Exists()) {
      instance_ = static_cast<T*>(this);
      return false;
    }
    if (instance_ != this) {
      SetEnabled(false);
      Owner().Destroy();
    }
    return true;
  }

 protected:
  void OnCreate() override { RegisterInstance(); }

 private:
  static inline engine::Ref<T> instance_;
};

// A singleton whose instance survives scene changes.
template <class T>
class SingletonDontDestroy : public Singleton<T> {
 public:
  bool RegisterInstance() override {
    const bool wasTaken = Singleton<T>::RegisterInstance();
    if (!wasTaken) this->Owner().KeepAcrossScenes();
    return wasTaken;
  }
};

}  // namespace Zolv
