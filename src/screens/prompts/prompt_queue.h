#pragma once

#include <vector>

#include "engine/scene/component.h"

// Lets a screen's prompts appear one at a time, whenever their controllers call for them. Each dialog is built in a
// slot of its own: the controller activates the dialog, and the queue the slot when its turn has come. What a prompt
// uses up by being seen, it uses up once its dialog is on the screen (ui::WhenShown), since it may wait unseen until
// the game ends.
class PromptQueue : public engine::Component {
 public:
  // On a new object that fills the page.
  static PromptQueue& AddTo(engine::Object& page);

  // The parent for one dialog. Of the dialogs that wait, the one in the earliest slot goes first.
  engine::Object& NewSlot();

  // While one of these is shown, or an ad is on its way or on the screen, the prompts stand aside.
  std::vector<engine::Ref<engine::Object>> givesWayTo;
  // Seconds for which the screen can be seen, though not tapped, before the first prompt.
  float leadIn = 0;

 protected:
  void OnLateFrame() override;

 private:
  bool MustGiveWay() const;
  engine::Object* NextSlot() const;

  std::vector<engine::Ref<engine::Object>> slots_;
  engine::Ref<engine::Object> current_;
  engine::Ref<engine::Object> shield_;
};
