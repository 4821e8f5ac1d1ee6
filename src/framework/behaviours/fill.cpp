/*
 * Notices when other code has changed the picture's fill amount, puts the shown value back and
 * moves it towards the new target frame by frame.
 */
#include "framework/behaviours/fill.h"

#include <cmath>

#include "engine/runtime/time.h"

namespace {

constexpr float SmallestGlide = 0.01f;

}  // namespace

void Fill::OnStart() {
  image_ = Owner().Get<engine::Image>();
  nowFill_ = nextFill_ = image_->FillAmount();
}

void Fill::OnLateFrame() {
  if (image_->FillAmount() != nowFill_) {
    nextFill_ = image_->FillAmount();
    // Going from 0.2 to 0.8 with a deltaSpeed of 2 gives 0.3 a second.
    delta_ = std::abs(nextFill_ - nowFill_) / deltaSpeed;
  } else if (!IsReached()) {
    const float step = delta_ * engine::Time::Delta();
    nowFill_ += std::clamp(nextFill_ - nowFill_, -step, step);
  }
  // Ends the glide exactly on target, and jumps there at once when deltaSpeed is zero or negative.
  if (std::abs(nextFill_ - nowFill_) < SmallestGlide || deltaSpeed <= 0) nowFill_ = nextFill_;
  image_->SetFillAmount(nowFill_);
}
