#pragma once

#include <functional>
#include <optional>

#include "engine/motion/animation.h"
#include "engine/scene/component.h"

namespace Zolv {

// Plays a curve, and hands its value to a callback in every frame.
class CurveCustom : public engine::Component {
 public:
  using Callback = std::function<void(float)>;

  std::optional<engine::Curve> animationCurve;
  // The time at which it ends, and the value that it ends with.
  engine::Vec2 finish{0, 0};

  // Either callback may be empty.
  void Play(Callback onUpdate, Callback onFinish);

  // The seconds played; nothing while it is stopped.
  std::optional<float> DeltaTime() const { return deltaTime_; }
  void SetDeltaTime(std::optional<float> seconds) { deltaTime_ = seconds; }

 protected:
  void OnFrame() override;

 private:
  void Update();

  std::optional<float> deltaTime_;
  Callback updateEvent_;
  Callback finishEvent_;
};

}  // namespace Zolv
