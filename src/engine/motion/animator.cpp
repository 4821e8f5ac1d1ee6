/*
 * Advances a time through one of the controller's clips and writes the evaluated pose to the
 * owner. SetBool, SetTrigger and SetController all change clips through Play, which rewinds and,
 * on a live component, applies the first pose at once. Clip 0 is the default, so a controller
 * needs at least one clip.
 */
#include "engine/motion/animator.h"

#include "engine/runtime/resources.h"
#include "engine/runtime/time.h"

namespace engine {

Animator::Animator(const std::string& path) : controller_(Resources::LoadAnimation(path)) {}

void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  // The old clip index may lie beyond the new controller's clips, so it goes back to 0 before
  // anything reads it.
  Play(0);
}

void Animator::SetBool(std::string_view parameter, bool value) {
  // An unchanged value does nothing, so setting true every frame does not keep restarting the
  // clip.
  if (value != GetBool(parameter)) value ? SetTrigger(parameter) : Play(0);
}

bool Animator::GetBool(std::string_view parameter) const {
  return controller_ && controller_->clips[clip_].parameter == parameter;
}

void Animator::SetTrigger(std::string_view parameter) {
  for (size_t i = 0; controller_ && i < controller_->clips.size(); ++i) {
    if (controller_->clips[i].parameter == parameter) return Play(i);
  }
}

float Animator::NormalizedTime() const {
  if (!controller_) return 0;
  const float length = controller_->clips[clip_].Length();
  return length > 0 ? time_ / length : 1;
}

bool Animator::IsPlaying() const { return controller_ && (controller_->clips[clip_].loop || NormalizedTime() < 1); }

void Animator::OnAnimate() {
  // Asked before the time moves, so the step that crosses a clip's end is still applied. With a
  // length of 1, going from 0.99 to 1.01 evaluates once more, and later frames leave the pose
  // alone.
  const bool moving = IsPlaying();
  time_ += Time::Delta() * speed;
  if (moving) Apply();
}

void Animator::OnDisable() {
  clip_ = 0;
  time_ = 0;
  Owner().pose = {};
}

void Animator::Play(size_t clip) {
  clip_ = clip;
  time_ = 0;
  if (IsLive()) Apply();
}

void Animator::Apply() { Owner().pose = controller_ ? controller_->clips[clip_].Evaluate(time_) : Pose{}; }

}  // namespace engine
