#pragma once

#include "engine/runtime/time.h"
#include "engine/scene/component.h"

// Turns a spinner in steps, also while the game's time stands still.
class AdLoadingEffect : public engine::Component {
 public:
  engine::Ref<engine::Object> loadingImage;
  // Degrees a step.
  float angle = 30;

 protected:
  void OnFrame() override {
    rotateTimer_ -= engine::Time::UnscaledDelta();
    if (rotateTimer_ >= 0) return;
    rotateTimer_ = StepSeconds;
    loadingImage->SetEulerAngles({0, 0, loadingImage->EulerAngles().z + angle});
  }

 private:
  static constexpr float StepSeconds = 0.05f;

  float rotateTimer_ = 0;
};
