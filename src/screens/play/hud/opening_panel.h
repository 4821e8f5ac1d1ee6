#pragma once

#include "engine/widgets/text.h"

// The card that names an opening and draws it, for a moment after the third stone.
class OpeningPanel : public engine::Component {
 public:
  engine::Ref<engine::Object> jukeiParent;
  engine::Ref<engine::Text> jukeiText;
  engine::Ref<engine::Text> syukeiStringText;  // The name in its own characters, where it is not in those already.
  engine::Ref<engine::Text> kindText;          // Direct or diagonal.
  engine::Ref<engine::Object> pictureFrame;

  // Unless the player has switched the card off.
  void Show(int jukei);

 private:
  engine::Ref<engine::Object> picture_;
};
