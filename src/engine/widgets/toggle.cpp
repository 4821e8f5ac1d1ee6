/*
 * Switches a toggle and, within a group, turns off the others below the group's object before
 * signalling its own change.
 */
#include "engine/widgets/toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
  if (on == std::exchange(isOn_, on)) return;
  const ToggleGroup* group = Owner().GetInParent<ToggleGroup>();
  if (on && group) SwitchOffOthers(group->Owner());
  onValueChanged(on);
}

// In a group a tap asks for on, so tapping the chosen toggle changes nothing.
void Toggle::Activate() { SetOn(!isOn_ || Owner().GetInParent<ToggleGroup>()); }

void Toggle::SwitchOffOthers(const Object& tree) const {
  auto* toggle = tree.Get<Toggle>();
  if (toggle && toggle != this) toggle->SetOn(false);
  for (size_t i = 0; i < tree.Children().size(); ++i) SwitchOffOthers(*tree.Children()[i]);
}

}  // namespace engine
