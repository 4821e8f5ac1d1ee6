/*
 * Drives animators from taps, clicks and their own progress. Switching or looping an animation
 * pairs a controller or position check with Restart, which turns the object off and on so that
 * playback begins anew.
 */
#include "framework/behaviours/animation_controls.h"

#include "engine/runtime/resources.h"

using namespace engine;

namespace {

constexpr float AsGoodAsFinished = 0.99f;

// Starts everything on and below the object over, animators included.
void Restart(Object& object) {
  object.SetActive(false);
  object.SetActive(true);
}

}  // namespace

void ButtonTapAnimation::OnValidate() {
  if (!anim) anim = Owner().GetOrAdd<Animator>();
  if (!tapAnim) tapAnim = Resources::LoadAnimation("Animation/ButtonTapAnimation");
}

void AnimationMotionObject::Tap() {
  using enum ActionType;
  // These two actions answer only while tapCount is 0; the "Many" ones pass at any count.
  const bool firstTapOnly = actionType == TapSecond || actionType == TapSecondLoop;
  if (actionType == None || (firstTapOnly && tapCount > 0)) return;

  ++tapCount;
  firstAnime->SetController(secondAnime);
  Restart(Owner());
  // The "Loop" actions leave loopType alone, so the second animation loops only if looping was
  // already set.
  if (actionType == TapSecond || actionType == TapSecondMany) loopType = LoopType::None;
}

void AnimationMotionObject::OnFrame() {
  firstAnime->speed = animationSpeed;
  if (loopType == LoopType::Loop && firstAnime->NormalizedTime() >= LoopPositon) Restart(Owner());
}

void AnimationChangeButton::OnClick() {
  // An animator without a controller has played nothing yet, so the first click passes. Later
  // clicks wait until progress exceeds 0.99.
  if (animator->Controller() && animator->NormalizedTime() <= AsGoodAsFinished) return;
  animator->SetController(secondIsNext_ ? anim2 : anim1);
  Restart(animator->Owner());
  secondIsNext_ = !secondIsNext_;
}

void AnimationActiveFalseToObject::OnFrame() {
  // Without a controller there is no progress to judge, and the object stays visible.
  if (!anim->Controller() || anim->NormalizedTime() < 1) return;
  anim->SetEnabled(true);
  Owner().SetActive(false);
}
