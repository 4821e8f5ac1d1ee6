/*
 * Builds, copies, rearranges and searches the tree of objects that hangs from the world's root. A
 * parent owns its children through unique_ptr, so a move is Detach followed by Adopt, and Adopt
 * recomputes the cached active_ flags of what it takes in. Instantiate runs CopyInto within a
 * CopyScope, then sets the parent, and wakes the copy last, when its components and references are
 * in place. SetActive and SetParent end in World::Refresh.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void RequireAlive(const Object& object) {
  if (object.IsDestroyed()) throw std::logic_error(object.name + " has been destroyed");
}

void CollectEntities(const Object& tree, std::vector<const Entity*>& entities) {
  entities.push_back(&tree);
  for (const auto& component : tree.Components()) entities.push_back(component.get());
  for (const auto& child : tree.Children()) CollectEntities(*child, entities);
}

// Goes depth first, so a match below the first child comes before the second child itself. An
// inactive child is skipped with its whole subtree, since active_ already requires active
// ancestors.
Object* FindActive(const Object& tree, std::string_view name) {
  for (const auto& child : tree.Children()) {
    if (!child->IsActive()) continue;
    if (child->name == name) return child.get();
    if (Object* found = FindActive(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

// Pose, tree links, components and the flags for scene keeping and destruction start at their
// defaults; CopyInto adds copies of the components and children.
Object::Object(const Object& original)
    : Entity(original),
      name(original.name),
      localPosition(original.localPosition),
      localScale(original.localScale),
      localEulerAngles(original.localEulerAngles),
      size(original.size),
      pivot(original.pivot),
      sortingOrder(original.sortingOrder),
      activeSelf_(original.activeSelf_) {}

Object::~Object() = default;

Object& Object::Create(std::string name) { return World::Get().Root().AddChild(std::move(name)); }

Object& Object::AddChild(std::string childName) {
  return Adopt(std::unique_ptr<Object>(new Object(std::move(childName))));
}

void Object::SendMessage(std::string_view method, const std::any& argument) {
  // Goes by index and tests again each turn, as a handler may add components, which can move the
  // vector's storage, or deactivate the object.
  for (size_t i = 0; i < components_.size() && IsActive(); ++i) {
    Component& component = *components_[i];
    const auto handler = std::ranges::find(component.answers_, method, &Component::MessageHandler::method);
    if (handler == component.answers_.end()) continue;
    // Copies the callable, because a handler that calls Answer changes the list which holds it.
    World::Get().Step(typeid(component), [&, call = handler->call] { call(component, argument); });
  }
}

// The world's root is the one object without a parent, and stays out of sight.
Object* Object::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
  // One that is being destroyed has left the tree already.
  if (IsDestroyed() || !parent_) return;
  if (parent && parent->IsWithin(*this)) throw std::logic_error(name + " cannot be put inside itself");
  // Before it is detached, when a refusal would leave it without an owner.
  if (parent) RequireAlive(*parent);
  // Read before the move, since these are worked out through the old parent.
  const Vec3 position = Position(), angles = EulerAngles(), scale = WorldScale();
  (parent ? *parent : World::Get().Root()).Adopt(Detach());
  if (keepWorldPlacement) {
    SetPosition(position);
    SetEulerAngles(angles);
    const Vec3 outer = parent_->WorldScale();
    // World scale 2 under a parent of world scale 4 needs a local scale of 0.5; a zero axis cannot
    // be divided out and gives 0.
    for (int axis = 0; axis < 3; ++axis) localScale[axis] = outer[axis] != 0 ? scale[axis] / outer[axis] : 0;
  }
  World::Get().Refresh(*this);
}

Object* Object::Child(std::string_view childName) const {
  const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->name == childName; });
  return found != children_.end() ? found->get() : nullptr;
}

Object* Object::Descendant(std::string_view descendantName) const {
  Object* found = Child(descendantName);
  // Direct children are all tried before any grandchild; after that, the first child's subtree is
  // searched in full before the second's.
  for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->Descendant(descendantName);
  return found;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetActive(bool active) {
  // Without a parent, PropagateActive would come out false whatever activeSelf_ says, so the root,
  // and an object out of the tree, are left alone.
  if (active == activeSelf_ || !parent_) return;
  activeSelf_ = active;
  PropagateActive();
  World::Get().Refresh(*this);
}

void Object::KeepAcrossScenes() {
  if (Parent()) SetParent(nullptr, true);
  keptAcrossScenes_ = true;
}

void Object::Destroy(float delay) { World::Get().DestroyLater(*this, delay); }
void Object::DestroyNow() { World::Get().DestroyNow(*this); }

Object& Object::Adopt(std::unique_ptr<Object> child) {
  RequireAlive(*this);
  child->parent_ = this;
  // Needs parent_ set first, as the flag is derived from the parent's.
  child->PropagateActive();
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Takes ownership out of the slot first; erasing it while it still owned this object would
  // delete the object.
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::Attach(std::unique_ptr<Component> component, Copier copier) {
  RequireAlive(*this);
  component->owner_ = this;
  component->copier_ = copier;
  World::Get().Enlist(*components_.emplace_back(std::move(component)));
}

Object& Object::CopyInto(Object& parent) const {
  Object& copy = parent.Adopt(std::unique_ptr<Object>(new Object(*this)));
  for (const auto& component : components_) {
    const Component& original = *component;
    // Add leaves copier_ null for types that are not copy constructible.
    if (!original.copier_) throw std::logic_error(TypeName(typeid(original)) + " cannot be copied");
    copy.Attach(original.copier_(original), original.copier_);
  }
  for (const auto& child : children_) child->CopyInto(copy);
  return copy;
}

void Object::PropagateActive() {
  active_ = activeSelf_ && parent_ && parent_->active_;
  for (const auto& child : children_) child->PropagateActive();
}

Object& Instantiate(const Object& original, Object* parent) {
  if (parent) RequireAlive(*parent);
  std::vector<const Entity*> entities;
  CollectEntities(original, entities);
  Object* copy = nullptr;
  {
    const CopyScope scope(entities);
    // At the top first: put inside the original straight away, the copy would be copied too.
    copy = &original.CopyInto(World::Get().Root());
  }
  if (parent) copy->SetParent(parent);
  World::Get().Wake(*copy);
  return *copy;
}

Object& Instantiate(const Template& original, Object* parent) {
  Object& object = parent ? parent->AddChild(original.name) : Object::Create(original.name);
  original.build(object);
  World::Get().Wake(object);
  return object;
}

Object* FindObject(std::string_view name) { return FindActive(World::Get().Root(), name); }

bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
  Object* receiver = FindObject(objectName);
  if (receiver) receiver->SendMessage(method, text);
  return receiver != nullptr;
}

}  // namespace engine
