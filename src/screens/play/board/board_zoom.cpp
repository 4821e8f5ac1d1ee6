/*
 * Grows or shrinks the board a little each frame, and glides it back to the centre while
 * shrinking.
 */
#include "screens/play/board/board_zoom.h"

#include <cmath>

namespace {

constexpr float ZoomedScale = 1.5f;

// A frame.
constexpr float ScaleStep = 0.05f;
constexpr float ReturnStep = 6;

float TowardsCentre(float position) {
  constexpr float LastStep = 6.06f;
  // The last step is longer than the usual 6, so the board lands on 0 instead of swinging across
  // it: 20, 14, 8, 2, 0.
  return std::abs(position) <= LastStep ? 0 : position - std::copysign(ReturnStep, position);
}

}  // namespace

void BoardZoom::SetExpand(bool expand) {
  expand_ = scrollRect->horizontal = scrollRect->vertical = expand;
  scrollRect->StopMovement();
  rupeButtonImage->sprite = rupeButtonSpriteList[expand ? 0 : 1];
}

void BoardZoom::OnFrame() {
  engine::Object& stageBoard = *scrollRect->content;
  espandSize_ = std::clamp(espandSize_ + (expand_ ? ScaleStep : -ScaleStep), 1.f, ZoomedScale);
  stageBoard.localScale = engine::Vec3(espandSize_);
  if (expand_) return;
  stageBoard.localPosition = {TowardsCentre(stageBoard.localPosition.x), TowardsCentre(stageBoard.localPosition.y), 0};
}
