#include "framework/behaviours/switch_button.h"

void SwitchButton::OnClick() {
  status_ = !status_;
  // Called through copies, since a listener may replace itself.
  if (const ClickEvent event = onClickEvent_) event(status_);
  status_ ? On() : Off();
  if (const AsyncClickEvent event = onClickEventAsync_) {
    event(status_, engine::Bind(*this, &SwitchButton::OnAsync), engine::Bind(*this, &SwitchButton::OffAsync));
  }
}
