/*
 * Takes components from creation through waking, starting and regular steps to destruction. Enlist
 * lists a newcomer as a sleeper, and it wakes when the outermost Step returns or, during a Build,
 * once the builder is done. Destruction has two stages: an object or component is first retired
 * and moved to graveyard_, and Sweep frees it later. Raw pointers in components_ therefore stay
 * valid between sweeps, which lets the loops here run game code that destroys things.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/runtime/time.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

void Collect(const Object& tree, std::vector<Component*>& components) {
  for (const auto& component : tree.Components()) components.push_back(component.get());
  for (const auto& child : tree.Children()) Collect(*child, components);
}

}  // namespace

World::World() : root_(new Object("")) {}
World::~World() = default;

void World::Build(const Action& builder) {
  building_ = true;
  // Step catches what the builder throws, so building_ is always cleared and whatever was made up
  // to then still wakes.
  Step(typeid(World), builder);
  building_ = false;
  WakeAll();
}

void World::Enlist(Component& component) {
  component.serial_ = nextSerial_++;
  components_.push_back(&component);
  sleepers_.push_back(&component);
}

void World::WakeAll() {
  if (building_) return;
  // Keeps the depth above zero, so that a Step inside Wake does not call WakeAll again. Components
  // added meanwhile land in the emptied sleepers_ and are taken by the next round of the loop.
  ++depth_;
  while (!sleepers_.empty()) {
    for (Component* component : std::exchange(sleepers_, {})) component->Wake();
  }
  --depth_;
}

void World::Wake(Object& tree) {
  if (building_) return;
  for (Component* component : ComponentsOf(tree)) component->Wake();
}

void World::Refresh(Object& tree) {
  for (Component* component : ComponentsOf(tree)) component->Refresh();
}

void World::Validate(Component& component) {
  // The former value is put back rather than false, so that a validation nested in another does
  // not end the outer one.
  const bool outer = std::exchange(validating_, true);
  Step(typeid(component), [&] { component.OnValidate(); });
  validating_ = outer;
}

// Steps may add components, so the loops over them go by index.
void World::StartNewcomers() {
  // The size is read anew each time, so a component that an OnStart adds can start in this same
  // pass.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (!component.live_ || component.started_) continue;
    // Set before the call, so that OnStart runs once even if it throws.
    component.started_ = true;
    Step(typeid(component), [&] { component.OnStart(); });
  }
}

void World::Broadcast(void (Component::*step)()) {
  // The count is fixed up front, unlike in StartNewcomers: components added by a step wait for the
  // next broadcast.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    Component& component = *components_[i];
    if (component.live_ && component.started_) Step(typeid(component), [&] { (component.*step)(); });
  }
}

void World::BroadcastPause(bool paused) {
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    Component& component = *components_[i];
    // Unlike Broadcast, this also reaches live components that have not started yet.
    if (component.live_) Step(typeid(component), [&] { component.OnPause(paused); });
  }
}

void World::DestroyLater(Object& object, float delay) {
  // Without a delay the object is marked at once, and Stage no longer places it, though it exists
  // until the next Sweep. With a delay of 2 at game time 10 it falls due at 12.
  object.doomed_ |= delay <= 0;
  doomedObjects_.push_back({object, Time::Game() + delay});
}

void World::DestroyNow(Object& object) {
  // The root has no parent and so can't be destroyed; a second call for the same object does
  // nothing.
  if (object.IsDestroyed() || !object.parent_) return;
  // Out of the tree and inactive first, so that nothing in it can be found or woken while it goes.
  graveyard_.push_back(object.Detach());
  object.activeSelf_ = false;
  object.PropagateActive();
  Refresh(object);
  for (Component* component : ComponentsOf(object)) Retire(*component);
  Vanish(object);
}

void World::DestroyScene() {
  // Searched anew each time, since an object that goes may make or move others.
  const auto& top = root_->children_;
  const auto firstOfScene = [&] { return std::ranges::find(top, false, &Object::keptAcrossScenes_); };
  for (auto object = firstOfScene(); object != top.end(); object = firstOfScene()) DestroyNow(**object);
  Sweep();
}

void World::DestroyAll() {
  while (!root_->children_.empty()) DestroyNow(*root_->children_.back());
  Scheduler::Get().Clear();
  Sweep();
}

void World::Sweep() {
  // The list is swapped out first, so a request made by the code that runs here goes into the
  // fresh list and waits for the next Sweep.
  for (const Ref<Component>& ref : std::exchange(doomedComponents_, {})) {
    Component* component = ref.Get();
    // Null if the component has gone in the meantime, for instance because it was asked for twice.
    if (!component) continue;
    component->SetEnabled(false);
    Retire(*component);
    auto& siblings = component->owner_->components_;
    const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
    graveyard_.push_back(std::move(*place));
    siblings.erase(place);
  }
  for (Doom& doom : std::exchange(doomedObjects_, {})) {
    if (!doom.object) continue;
    // Those not due yet go back into the list for a later Sweep.
    doom.time <= Time::Game() ? DestroyNow(*doom.object) : doomedObjects_.push_back(std::move(doom));
  }

  // Routines go before the components whose fields their locals may refer to.
  Scheduler::Get().Sweep();
  if (graveyard_.empty()) return;
  const auto isDestroyed = [](const Component* component) { return component->IsDestroyed(); };
  // The lists must drop their pointers while the components still exist, since the test reads
  // them.
  std::erase_if(components_, isDestroyed);
  std::erase_if(sleepers_, isDestroyed);
  // Frees from a temporary, so that a destructor which adds to graveyard_ does not alter the
  // vector being cleared.
  std::exchange(graveyard_, {}).clear();
}

std::vector<Component*> World::ComponentsOf(const Object& tree) {
  std::vector<Component*> components;
  Collect(tree, components);
  std::ranges::sort(components, {}, &Component::serial_);
  return components;
}

void World::Vanish(Object& tree) {
  tree.Vanish();
  for (const auto& component : tree.components_) component->Vanish();
  for (const auto& child : tree.children_) Vanish(*child);
}

void World::Retire(Component& component) {
  using enum Component::Phase;
  // The phase changes before OnDestroy runs, so a component that destroys itself there is not
  // retired twice. OnDestroy is kept for those in the Creating or Created phase.
  const Component::Phase before = std::exchange(component.phase_, Retiring);
  if (before == Retiring) return;
  if (before == Creating || before == Created) Step(typeid(component), [&] { component.OnDestroy(); });
  component.StopAllRoutines();
  component.live_ = false;
  component.Vanish();
}

}  // namespace engine
