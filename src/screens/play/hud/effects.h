#pragma once

#include "engine/motion/animator.h"
#include "engine/runtime/time.h"
#include "engine/widgets/image.h"
#include "state/scene_flags.h"

// The small behaviours of things that appear for a moment.

// Draws its object's image from one end to the other.
class DrawLine : public engine::Component {
 public:
  float drawSpeed = 2.5f;  // Lengths a second.

 protected:
  void OnCreate() override {
    img_ = Owner().Get<engine::Image>();
    img_->SetFillAmount(0);
  }
  void OnFrame() override { img_->SetFillAmount(img_->FillAmount() + drawSpeed * engine::Time::Delta()); }

 private:
  engine::Ref<engine::Image> img_;
};

// Removes its object once that object's animation has played.
class DestroyAfterAnimation : public engine::Component {
 public:
  static void PlayAnimation(engine::Animator& animation) { animation.Restart(); }

 protected:
  void OnFrame() override {
    if (!Owner().Get<engine::Animator>()->IsPlaying()) Owner().Destroy();
  }
};

// The same for a notice that is shown again and again: it only hides.
class HideAfterAnimation : public engine::Component {
 protected:
  void OnFrame() override {
    if (!Owner().Get<engine::Animator>()->IsPlaying()) Owner().SetActive(false);
  }
};

// Picks the start animation: `starteffect` for a game, `starteffect_d` for a puzzle.
class StartEffectDecision : public engine::Component {
 public:
  engine::Ref<engine::Object> starteffect, starteffect_d;

 protected:
  void OnStart() override {
    starteffect->SetActive(!SceneFlags::StageMode);
    starteffect_d->SetActive(SceneFlags::StageMode);
  }
};
