/*
 * Counts the lock down each frame, then lets a key press or a waiting request run Execute.
 */
#include "framework/android/android_button.h"

#include "engine/input/input.h"
#include "engine/runtime/time.h"

namespace Zolv::Android {

void AndroidButton::PauseChange(bool pause) {
  if (!pause) span_ = 0;
}

void AndroidButton::PollKey() {
  if (span_ > 0) span_ -= engine::Time::Delta();
  if (span_ > 0 || !(execute_ || engine::Input::KeyDown(keyCode))) return;
  // Request and lock are settled before Execute, so a request made inside it waits for the next
  // turn.
  execute_ = false;
  span_ = Span;
  Execute();
}

}  // namespace Zolv::Android
