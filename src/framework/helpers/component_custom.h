#pragma once

#include "engine/input/handlers.h"
#include "engine/widgets/graphic.h"

namespace Zolv {

// A base for components that often need their neighbours. Each is looked up once, and is null when this is destroyed.
class ComponentCustom : public engine::Component {
 public:
  engine::Object* SceneObject() const { return IsDestroyed() ? nullptr : &Owner(); }
  // An object is its own transform.
  engine::Object* Transform() const { return SceneObject(); }
  engine::Collider* Collider() const { return Cached(collider_); }
  engine::Graphic* Renderer() const { return Cached(renderer_); }

 private:
  template <class T>
  T* Cached(engine::Ref<T>& cache) const {
    if (IsDestroyed()) return nullptr;
    if (!cache) cache = Owner().Get<T>();
    return cache;
  }

  mutable engine::Ref<engine::Collider> collider_;
  mutable engine::Ref<engine::Graphic> renderer_;
};

}  // namespace Zolv
