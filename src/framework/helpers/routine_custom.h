#pragma once

#include "engine/runtime/signal.h"

// Runs an action later, whatever becomes of the caller and its scene. An empty action is allowed.
namespace Zolv::RoutineCustom {

void AfterPhysicsStep(engine::Action action);
// Seconds of game time, and no sooner than the next frame.
void AfterSeconds(engine::Action action, float seconds = 0);
void AtEndOfFrame(engine::Action action);

}  // namespace Zolv::RoutineCustom
