#include "framework/helpers/curve_custom.h"

#include "engine/runtime/time.h"

namespace Zolv {

// A callback may stop the curve or play it anew, so each is called through a copy and the time is read again after it.

void CurveCustom::Play(Callback onUpdate, Callback onFinish) {
  deltaTime_ = 0;
  updateEvent_ = std::move(onUpdate);
  finishEvent_ = std::move(onFinish);
  if (animationCurve) Update();
}

void CurveCustom::OnFrame() {
  if (!deltaTime_ || !animationCurve) return;
  *deltaTime_ += engine::Time::Delta();
  Update();

  if (!deltaTime_ || *deltaTime_ < finish.x) return;
  deltaTime_.reset();
  if (const Callback event = finishEvent_) event(finish.y);
}

void CurveCustom::Update() {
  if (const Callback event = updateEvent_) event(animationCurve->Evaluate(*deltaTime_));
}

}  // namespace Zolv
