/*
 * Moves a component through its life: woken, created once, then switched on and off as it and its
 * object become active. Wake and SetEnabled both lead to Refresh, which compares the stored state
 * with the wanted one and runs the callbacks through World::Step. Routines go to the Scheduler
 * with this component passed along.
 */
#include "engine/scene/component.h"

#include "engine/runtime/time.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine Tick(double delay, double period, Action action) {
  for (double due = Time::Game() + delay;; due += period) {
    // Measured against an absolute due time, so lateness does not add up: with 11 just served and
    // a period of 2, waking at 11.02 leaves a wait of 1.98.
    co_await Seconds(due - Time::Game());
    action();
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Destroy() { World::Get().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  hasRoutines_ = true;
  return Scheduler::Get().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
  if (hasRoutines_) Scheduler::Get().StopAllOf(*this);
}

RoutineHandle Component::Repeat(double delay, double period, Action action) {
  return StartRoutine(Tick(delay, period, std::move(action)));
}

void Component::Wake() {
  if (phase_ == Phase::Asleep) phase_ = Phase::Awake;
  Refresh();
}

void Component::Refresh() {
  if (IsDestroyed()) return;
  World& world = World::Get();
  if (phase_ == Phase::Awake && owner_->IsActive()) {
    phase_ = Phase::Creating;
    world.Validate(*this);
    world.Step(typeid(*this), [&] { OnCreate(); });
    // Unless it has destroyed its object.
    if (phase_ == Phase::Creating) phase_ = Phase::Created;
  }
  if (phase_ != Phase::Created) return;

  const bool wanted = enabled_ && owner_->IsActive();
  if (wanted == live_) return;
  // Set before the step, so that an OnEnable which calls SetEnabled(false) finds live_ true and
  // goes on to OnDisable.
  live_ = wanted;
  world.Step(typeid(*this), [&] { wanted ? OnEnable() : OnDisable(); });
}

Component* detail::FindComponent(bool (*matches)(Component&)) {
  for (Component* component : World::Get().Components()) {
    if (!component->IsDestroyed() && component->Owner().IsActive() && matches(*component)) return component;
  }
  return nullptr;
}

void WakeNewcomers() { World::Get().WakeAll(); }

}  // namespace engine
