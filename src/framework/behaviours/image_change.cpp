/*
 * Counts a timer down each frame and, once it falls below zero, shows the next sprite and starts
 * the wait again.
 */
#include "framework/behaviours/image_change.h"

#include "engine/runtime/random.h"
#include "engine/runtime/time.h"

void ImageChange::OnEnable() {
  if (!image) image = Owner().Get<engine::Image>();
  if (randomStart) changeTimer_ = engine::Random::Range(0.f, 1.f);
}

void ImageChange::OnFrame() {
  changeTimer_ -= engine::Time::Delta();
  // An empty list must leave here, or the modulo below would divide by zero.
  if (changeTimer_ >= 0 || motionList.empty()) return;
  image->sprite = motionList[count_++ % motionList.size()];
  changeTimer_ = coolTime;
}
