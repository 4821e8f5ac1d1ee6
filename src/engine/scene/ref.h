#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Entity;

namespace detail {

struct Anchor {
  Entity* target = nullptr;
};
using AnchorPtr = std::shared_ptr<Anchor>;

// What a copy of a reference points at: the same target, unless that is being copied along with it.
AnchorPtr Follow(const AnchorPtr& anchor);

[[noreturn]] void ThrowNullRef(const std::type_info& type);

}  // namespace detail

// Anything that a Ref can point at: objects and components.
class Entity {
 public:
  virtual ~Entity() { Vanish(); }
  Entity& operator=(const Entity&) = delete;

  // Destroyed entities keep their memory to the end of the frame, so that code they were running can finish.
  bool IsDestroyed() const { return anchor_->target == nullptr; }

 protected:
  Entity();
  Entity(const Entity& original);

  void Vanish() { anchor_->target = nullptr; }

 private:
  template <class T>
  friend class Ref;
  friend class CopyScope;

  detail::AnchorPtr anchor_;
};

// A reference that reads as null once its target is gone. Going through a null one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : anchor_(static_cast<Entity&>(target).anchor_) {}
  Ref(T* target) : anchor_(target ? static_cast<Entity*>(target)->anchor_ : nullptr) {}
  Ref(const Ref& other) : anchor_(detail::Follow(other.anchor_)) {}
  Ref(Ref&&) noexcept = default;
  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) noexcept = default;

  T* Get() const { return anchor_ ? static_cast<T*>(anchor_->target) : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) detail::ThrowNullRef(typeid(T));
    return *target;
  }

 private:
  detail::AnchorPtr anchor_;
};

// A callback that calls `method` on `target` for as long as the target lives: with the arguments given here,
// followed by those of the call.
template <class T, class Method, class... Bound>
auto Bind(T& target, Method method, Bound... bound) {
  return [ref = Ref<T>(target), method, bound...](auto&&... arguments) {
    if (T* alive = ref.Get()) (alive->*method)(bound..., std::forward<decltype(arguments)>(arguments)...);
  };
}

// While one exists, copies of references to the given entities point at those entities' copies. This is what
// keeps the wiring inside a template when it is instantiated.
class CopyScope {
 public:
  explicit CopyScope(const std::vector<const Entity*>& originals);
  ~CopyScope();
  CopyScope(const CopyScope&) = delete;
  CopyScope& operator=(const CopyScope&) = delete;
};

}  // namespace engine
