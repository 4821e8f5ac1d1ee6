#pragma once

#include "engine/widgets/control.h"

namespace engine {

// Makes the toggles below its object a choice of one: switching one on switches the others off, and a tap never
// switches one off.
class ToggleGroup : public Component {};

class Toggle : public Control {
 public:
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetOn(bool on);

 protected:
  void Activate() override;

 private:
  void SwitchOffOthers(const Object& tree) const;

  bool isOn_ = false;
};

}  // namespace engine
