#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;

// How an animation bends an object away from its own transform, which it leaves alone.
struct Pose {
  Vec2 offset{0, 0};
  float scale = 1;
  float rotation = 0;
  float alpha = 1;
};

// A named rectangle in the scene's tree, and the components that make it something.
//
// Distances are design pixels with y upwards, angles are degrees anticlockwise. An object's pivot is its origin:
// its position is that of its pivot, seen from its parent's. Children are drawn over their parent, later ones over
// earlier ones.
class Object final : public Entity {
 public:
  // A new object at the top of the current scene.
  static Object& Create(std::string name);
  Object& AddChild(std::string childName);
  ~Object() override;

  std::string name;
  Vec3 localPosition{0, 0, 0};
  Vec3 localScale{1, 1, 1};
  Vec3 localEulerAngles{0, 0, 0};
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};  // As a fraction of the size, from the lower left corner.
  Pose pose;
  // Higher orders are drawn over lower ones, whatever the tree says. Unset, it is the parent's.
  std::optional<int> sortingOrder;

  // Components. A new one sleeps until the step that added it returns, so there is time to wire it.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments);
  template <class T>
  T* Get() const;
  template <class T>
  T& GetOrAdd();
  // These two look at this object first, and at inactive ones too.
  template <class T>
  T* GetInChildren() const;
  template <class T>
  T* GetInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Calls the method that each active component answers to by this name (see Component::Answer).
  void SendMessage(std::string_view method, const std::any& argument = {});

  // The tree.
  Object* Parent() const;
  // Null moves it to the top of the scene. It becomes the last child.
  void SetParent(Object* parent, bool keepWorldPlacement = false);
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  Object* Child(std::string_view childName) const;
  // At any depth, active or not.
  Object* Descendant(std::string_view descendantName) const;
  bool IsWithin(const Object& ancestor) const;

  bool IsActiveSelf() const { return activeSelf_; }
  // True when this object and all above it are active.
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  // Moves the object to the top of the scene, where it survives scene changes.
  void KeepAcrossScenes();
  // Takes effect at the end of the frame in which `delay` seconds have passed.
  void Destroy(float delay = 0);
  void DestroyNow();

  // Placement.
  Rect LocalRect() const { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 angles);
  Vec3 WorldScale() const;
  // From this object's space to the world's, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // As drawn: flat, and with the pose.
  Affine ToParent() const;
  Affine ToWorld() const;

 private:
  friend class World;
  friend class Component;
  friend class Stage;
  friend Object& Instantiate(const Object& original, Object* parent);

  using Copier = std::unique_ptr<Component> (*)(const Component&);

  explicit Object(std::string name);
  Object(const Object& original);

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  void Attach(std::unique_ptr<Component> component, Copier copier);
  Object& CopyInto(Object& parent) const;
  void PropagateActive();

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool active_ = true;
  bool keptAcrossScenes_ = false;
  bool doomed_ = false;  // To be destroyed at the end of this frame, and so no longer drawn.
};

// A copy of an object and all below it, as the last child of `parent` or at the top of the scene. References and
// callbacks that pointed into the original point into the copy. An active copy has been created and enabled when
// this returns, unless a scene is being built.
Object& Instantiate(const Object& original, Object* parent = nullptr);

// A resource from which objects are made.
struct Template {
  std::string name;
  std::function<void(Object&)> build;
};
Object& Instantiate(const Template& original, Object* parent = nullptr);

// The first active object of that name.
Object* FindObject(std::string_view name);

// Sends a message to the first active object of that name. False when there is none.
bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text);

template <class T, class... Arguments>
T& Object::Add(Arguments&&... arguments) {
  Copier copier = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) {
    copier = [](const Component& original) {
      return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
    };
  }
  T* component = new T(std::forward<Arguments>(arguments)...);
  Attach(std::unique_ptr<Component>(component), copier);
  return *component;
}

template <class T>
T* Object::Get() const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T& Object::GetOrAdd() {
  T* existing = Get<T>();
  return existing ? *existing : Add<T>();
}

template <class T>
T* Object::GetInChildren() const {
  T* found = Get<T>();
  for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
  return found;
}

template <class T>
T* Object::GetInParent() const {
  T* found = Get<T>();
  return found || !parent_ ? found : parent_->GetInParent<T>();
}

}  // namespace engine
