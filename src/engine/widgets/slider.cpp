/*
 * Turns a press or drag into a value clamped to 0 to 1, which the late frame step copies onto the
 * fill and the handle.
 */
#include "engine/widgets/slider.h"

namespace engine {

void Slider::SetValue(float value) {
  // NaN fails the comparison and becomes 0.
  value = value > 0 ? std::min(value, 1.f) : 0;
  // The new value is stored before the signal, so a listener that asks for Value() gets it.
  if (value != std::exchange(value_, value)) onValueChanged(value);
}

void Slider::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
  const Rect track = Owner().LocalRect();
  if (interactable) SetValue((Owner().ToWorld().Inverse().Point(pointer.position).x - track.x) / track.width);
}

void Slider::OnLateFrame() {
  const Rect track = Owner().LocalRect();
  if (fill) fill->SetFillAmount(value_);
  if (handle) handle->localPosition.x = track.x + track.width * value_;
}

}  // namespace engine
