/*
 * Shakes and colours the clock's text according to the remaining time. OnStart stores the resting
 * position, the colour and the full time, so the clock must hold its starting value by then. Each
 * frame OnFrame asks MarksPart while there is plenty of time, or MarksLastSeconds near the end,
 * whether to shake.
 */
#include "screens/play/hud/time_animation.h"

#include <cmath>

#include "engine/motion/animator.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/widgets/text.h"
#include "screens/play/flow/time_manager.h"
#include "state/scene_flags.h"
#include "ui/theme.h"

namespace {

constexpr int LastSeconds = 10;
constexpr int StillBelow = 3;
constexpr float ShakeSeconds = 1;

float Jitter() { return engine::Random::Range(-1.f, 1.f); }

}  // namespace

void TimeAnimation::OnStart() {
  restPosition_ = Owner().localPosition;
  restColor_ = Owner().Get<engine::Text>()->color;
  oldtime_ = TimeManager::Instance()->remainingTime;
  partLength_ = oldtime_ / part;
  animationTimer_ = ShakeSeconds;
}

void TimeAnimation::OnFrame() {
  if (SceneFlags::StageMode) return;
  const int remaining = TimeManager::Instance()->remainingTime;
  const bool isUrgent = remaining <= LastSeconds;
  // Rearms the last shake whenever the clock is back above ten seconds, so that it can happen
  // again on a later move.
  if (!isUrgent) animationTimer_ = ShakeSeconds;
  const bool shakes = isUrgent ? remaining >= StillBelow && MarksLastSeconds() : MarksPart(remaining);

  // The offset is added to the resting position, not to the current one, so the text cannot drift
  // away.
  Owner().localPosition = restPosition_ + (shakes ? engine::Vec3{Jitter(), Jitter(), 0} : engine::Vec3(0));
  Owner().Get<engine::Animator>()->SetBool("TimeBool", isUrgent && shakes);
  Owner().Get<engine::Text>()->color = isUrgent ? ui::theme::Accent : restColor_;
}

// From 30 seconds in two parts, the first part ends at 15 and the text shakes while the clock
// reads 15. At 14 oldtime_ becomes 15, which moves the next end to 0, so a clock that is set back
// to 30 does not mark 15 again.
bool TimeAnimation::MarksPart(int remaining) {
  const float partEnd = oldtime_ - partLength_;
  if (remaining <= partEnd - 1) oldtime_ = remaining + 1;
  // An end can be a fraction, which a whole number never equals: 25 seconds in two parts gives
  // 12.5, which 13 and 12 both meet.
  return std::abs(remaining - partEnd) <= 0.5f;
}

// Uses up the shake's time as it is asked, so it must be called at most once a frame.
bool TimeAnimation::MarksLastSeconds() {
  if (animationTimer_ < 0) return false;
  animationTimer_ -= engine::Time::Delta();
  return true;
}
