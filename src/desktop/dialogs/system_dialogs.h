#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace desktop {

// Shows the dialogs that a phone's system would show: above the game, through scene changes, and one at a time.
// They are built, hidden, on this component's object, and belong to it from then on.
class SystemDialogs : public engine::Component {
 public:
  // Made at its first use.
  static SystemDialogs& Get();

  // Shown once those before it have closed.
  void Enqueue(engine::Object& prompt);
  // Replaces the progress dialog, or with null removes it. It steps aside while a prompt waits for the player.
  void SetProgress(engine::Object* progress);

 protected:
  void OnLateFrame() override { ShowNext(); }

 private:
  void ShowNext();

  std::deque<engine::Ref<engine::Object>> waiting_;
  engine::Ref<engine::Object> prompt_;
  engine::Ref<engine::Object> progress_;
};

}  // namespace desktop
