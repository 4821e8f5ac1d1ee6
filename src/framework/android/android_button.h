#pragma once

#include "engine/runtime/event.h"
#include "engine/scene/component.h"

namespace Zolv::Android {

// Turns the back key, or a request from code, into one action at a time.
class AndroidButton : public engine::Component {
 public:
  // Seconds after an action in which a key press is lost and a request waits.
  static constexpr float Span = 1;

  engine::KeyCode keyCode = engine::KeyCode::Escape;

  void ForceExecute() { execute_ = true; }

  virtual void Execute() = 0;
  // Coming back from the background lifts the lock.
  virtual void PauseChange(bool pause);
  // Runs late in every frame.
  virtual void PollKey();

 protected:
  void OnPause(bool paused) final { PauseChange(paused); }
  void OnLateFrame() final { PollKey(); }

 private:
  float span_ = 0;
  bool execute_ = false;
};

}  // namespace Zolv::Android
