#pragma once

#include "engine/runtime/time.h"
#include "engine/widgets/control.h"

// Keeps a button locked for a while each time it appears, so that it cannot be pressed in haste.
class ApplyButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  float activateTime = 2;

 protected:
  void OnEnable() override { countdown_ = StartRoutine(Unlock()); }
  void OnDisable() override { countdown_.Stop(); }

 private:
  engine::Routine Unlock() {
    button->interactable = false;
    for (float waited = 0; waited < activateTime; waited += engine::Time::Delta()) co_await engine::NextFrame();
    button->interactable = true;
  }

  engine::RoutineHandle countdown_;
};
