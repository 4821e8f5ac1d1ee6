/*
 * Runs a pop-up through phases chosen anew each frame by two counters: scaling until time_ reaches
 * strongTime, rising until passed_ reaches distance, then destruction.
 */
#include "framework/behaviours/move_up.h"

#include <cmath>

#include "engine/runtime/time.h"

namespace {

constexpr float OpaqueShareOfRise = 1.f / 8;

}  // namespace

void MoveUp::OnFrame() {
  if (time_ < strongTime) {
    Settle(engine::Time::Delta());
  } else if (passed_ < distance) {
    Rise(engine::Time::Delta());
  } else {
    Owner().Destroy();
  }
}

void MoveUp::Settle(float seconds) {
  // The cap ends the phase with the scale at exactly 1.
  time_ = std::min(time_ + seconds, strongTime);
  Owner().localScale = engine::Vec3(std::lerp(strongSize, 1.f, time_ / strongTime));
}

void MoveUp::Rise(float seconds) {
  Owner().SetPosition(Owner().Position() + engine::Vec3(0, speed * seconds, 0));
  passed_ += speed * seconds;
  // With a distance of 80, fading waits for the first 10 units.
  if (passed_ < distance * OpaqueShareOfRise) return;

  float& alpha = canvasGroup ? canvasGroup->alpha : img->color.a;
  alpha = std::max(0.f, alpha - alphaSpeed * seconds);
}
