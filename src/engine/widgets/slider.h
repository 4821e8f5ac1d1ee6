#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/image.h"

namespace engine {

// A value from 0 to 1, set by pressing or dragging along the width of its object.
class Slider : public Control, public DragHandler {
 public:
  Ref<Image> fill;
  Ref<Object> handle;  // A child.
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);

  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;

 protected:
  void OnLateFrame() override;

 private:
  float value_ = 0;
};

}  // namespace engine
