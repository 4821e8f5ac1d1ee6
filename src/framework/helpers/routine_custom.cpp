/*
 * Starts each action as a routine on one shared host object that is kept across scenes, so it
 * doesn't depend on the caller's lifetime.
 */
#include "framework/helpers/routine_custom.h"

#include "framework/base/lifetime.h"

using namespace engine;

namespace Zolv::RoutineCustom {
namespace {

Component& Host() {
  static Ref<Component> host;
  // Made on first use, and again whenever the reference is found empty.
  if (!host) {
    Object& object = Object::Create("RoutineHost");
    object.KeepAcrossScenes();
    host = object.Add<DontDestroyObject>();
  }
  return *host;
}

// Both parameters are taken by value, since references could dangle once the routine is suspended.
Routine After(Wait wait, Action action) {
  co_await wait;
  if (action) action();
}

}  // namespace

void AfterPhysicsStep(Action action) { Host().StartRoutine(After(FixedStep(), std::move(action))); }

void AfterSeconds(Action action, float seconds) { Host().StartRoutine(After(Seconds(seconds), std::move(action))); }

void AtEndOfFrame(Action action) { Host().StartRoutine(After(EndOfFrame(), std::move(action))); }

}  // namespace Zolv::RoutineCustom
