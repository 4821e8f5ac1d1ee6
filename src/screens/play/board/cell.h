#pragma once

#include "core/board/int_vector2.h"
#include "engine/input/handlers.h"

// One point of the board under the finger. A press, or a drag onto it, previews a move there. In a scene without a
// game it ignores the pointer.
class Cell : public engine::Component, public engine::PointerHandler {
 public:
  void SetCoordinate(IntVector2 point) { point_ = point; }

  void OnPointerDown(const engine::Pointer&) override;
  void OnPointerEnter(const engine::Pointer&) override;

 private:
  IntVector2 point_;
};
