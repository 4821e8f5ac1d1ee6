#pragma once

#include "engine/widgets/graphic.h"

// Makes room for the result sheet, so that it hides no stone: while the sheet is shown, the header folds to its first
// line and the board slides up under it.
class BoardLift : public engine::Component {
 public:
  engine::Ref<engine::Object> sheet;
  engine::Ref<engine::Object> board;
  engine::Ref<engine::Object> header;  // It hangs from its top edge.
  engine::Ref<engine::CanvasGroup> secondLine;
  float rise = 0;
  float fold = 0;

 protected:
  void OnStart() override;
  void OnLateFrame() override;

 private:
  float boardY_ = 0;
  float headerHeight_ = 0;
  float progress_ = 0;
};
