#pragma once

#include "engine/motion/animator.h"
#include "engine/widgets/text.h"

// The numbered marker that a hint puts on a point.
class Hint : public engine::Component {
 public:
  engine::Ref<engine::Text> hintText;

  void SetText(int value) { hintText->text = std::to_string(value); }
  // Until it is hidden.
  void Blink() { Owner().Get<engine::Animator>()->SetTrigger("Blinker"); }
};
