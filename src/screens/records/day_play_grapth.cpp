/*
 * Fills one day's column, and passes a press on it to the manager, which describes that day in the
 * header.
 */
#include "screens/records/day_play_grapth.h"

#include <fmt/core.h>

#include "screens/records/day_play_grapth_manager.h"

void DayPlayGrapth::Initialize(float mv, float pointVecY, engine::DateTime dt) {
  maxValue_ = mv;
  image->SetFillAmount(0);
  dayText->text = fmt::format("{}/{}", dt.Month(), dt.Day());
  dayPlayLinePoint->localPosition = {0, pointVecY, 0};
}

void DayPlayGrapth::SetButton() { dayPlayGrapthManager->HeaderSet(*this); }

// The fill shown is itself the state of the growth, so Initialize restarts it by emptying the bar.
void DayPlayGrapth::OnFrame() { image->SetFillAmount(Grown(image->FillAmount(), maxValue_)); }

void DayPlayGrapthPointer::SetButton() { dayPlayGrapthManager->HeaderSet(*dayPlayGrapth); }
