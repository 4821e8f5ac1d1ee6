/*
 * The slider leads and the holder follows: each frame the slider's position is turned into seconds
 * and stored, and the text is rebuilt from the holder in the late frame.
 */
#include "screens/settings/time_controllers.h"

#include <cmath>

#include "state/settings_holders.h"

namespace Config {

void RemainingTimeController::OnFrame() {
  TimeHolder& holder = *TimeHolder::Instance();
  const int seconds = static_cast<int>(std::lround(slider_->Value() * holder.maxTimeLimit));
  holder.SetTimeLimit(std::max(seconds, TimeHolder::MinTimeLimit));
}

// The slider has to move with the stored limit, or the next OnFrame would write its old position
// back over the step.
void RemainingTimeController::Step(int seconds) {
  TimeHolder& holder = *TimeHolder::Instance();
  holder.SetTimeLimit(holder.GetTimeLimit() + seconds);
  ShowStored();
}

void RemainingTimeController::ShowStored() {
  const TimeHolder& holder = *TimeHolder::Instance();
  slider_->SetValue(static_cast<float>(holder.GetTimeLimit()) / holder.maxTimeLimit);
}

void RemainingTimeText::OnCreate() {
  if (!text) text = Owner().Get<engine::Text>();
}

void RemainingTimeText::OnLateFrame() {
  text->text = t1->text + std::to_string(TimeHolder::Instance()->GetTimeLimit()) + t2->text;
}

}  // namespace Config
