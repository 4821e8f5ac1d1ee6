#pragma once

#include "engine/motion/animator.h"

// Components that start, switch and follow an animator.

// Plays an animation from its start at every tap.
class ButtonTapAnimation : public engine::Component {
 public:
  static constexpr float CoolTime = 0.05f;

  // Unless set, these two are the object's own animator and the usual tap animation.
  engine::Ref<engine::Animator> anim;
  engine::AnimatorControllerPtr tapAnim;
  // Plays tapAnim2 instead.
  bool anim2 = false;
  engine::AnimatorControllerPtr tapAnim2;

  void Tap() { anim->SetController(anim2 ? tapAnim2 : tapAnim); }

 protected:
  void OnValidate() override;
  void OnEnable() override { anim->SetController(nullptr); }
};

// An animated object that may loop, and may change to a second animation when it is tapped.
class AnimationMotionObject : public engine::Component {
 public:
  enum class LoopType { None, Loop };
  // "Many" answers every tap rather than the first alone; "Loop" goes on looping afterwards.
  enum class ActionType { None, TapSecond, TapSecondLoop, TapSecondMany, TapSecondManyLoop };

  engine::Ref<engine::Animator> firstAnime;
  engine::AnimatorControllerPtr secondAnime;
  float animationSpeed = 1;
  // How far through the animation a loop starts over.
  float LoopPositon = 1;
  LoopType loopType = LoopType::None;
  ActionType actionType = ActionType::None;
  int tapCount = 0;

  void Tap();

 protected:
  void OnFrame() override;
};

// Plays two animations by turns, one a click. A click during an animation is ignored.
class AnimationChangeButton : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::AnimatorControllerPtr anim1;
  engine::AnimatorControllerPtr anim2;

  void OnClick();

 private:
  bool secondIsNext_ = false;
};

// Hides its object when an animation has played through.
class AnimationActiveFalseToObject : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;

 protected:
  void OnFrame() override;
};
