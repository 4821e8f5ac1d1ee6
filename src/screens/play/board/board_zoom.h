#pragma once

#include <array>

#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"

// Enlarges the board, which can then be dragged about in its window, and brings it back.
class BoardZoom : public engine::Component {
 public:
  // Its content is the board.
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Image> rupeButtonImage;
  // The button's icon while zoomed in, and while not.
  std::array<engine::Sprite, 2> rupeButtonSpriteList;

  void BoardExpandButton() { SetExpand(!expand_); }

 protected:
  void OnStart() override { SetExpand(false); }
  void OnFrame() override;

 private:
  void SetExpand(bool expand);

  bool expand_ = false;
  float espandSize_ = 1;
};
