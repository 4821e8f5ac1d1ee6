/*
 * Moves the board and the header between two layouts by a progress that runs to 1 while the sheet
 * is shown and back to 0 afterwards.
 */
#include "screens/play/hud/board_lift.h"

#include "engine/motion/animation.h"
#include "engine/runtime/time.h"

void BoardLift::OnStart() {
  boardY_ = board->localPosition.y;
  headerHeight_ = header->size.y;
}

void BoardLift::OnLateFrame() {
  constexpr float Seconds = 0.28f, FadeSpeed = 3;
  const float step = engine::Time::Delta() / Seconds;
  progress_ = std::clamp(progress_ + (sheet->IsActive() ? step : -step), 0.f, 1.f);

  const float lifted = Eased(engine::Ease::InOut, progress_);
  board->localPosition.y = boardY_ + rise * lifted;
  header->size.y = headerHeight_ - fold * lifted;
  // The line has faded out by a third of the lift: 1 - 3 * 1/3 is 0.
  secondLine->alpha = std::max(0.f, 1 - FadeSpeed * lifted);
}
