/*
 * Waits out startTime, then interpolates the position, with progress capped at 1 so that the
 * object rests at its target.
 */
#include "framework/behaviours/slide_object.h"

#include "engine/runtime/time.h"

void SlideObject::OnFrame() {
  startTime -= engine::Time::Delta();
  if (startTime > 0) return;
  time = std::min(time + engine::Time::Delta() * aSpeed, 1.f);
  Owner().localPosition = start + (target - start) * time;
}
