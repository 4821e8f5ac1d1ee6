#pragma once

#include "engine/input/handlers.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

class StageSelectManager;

// One tile of the puzzle list: cleared, next to be played, or locked.
class StageNode : public engine::Component {
 public:
  engine::Ref<engine::Text> mainText;
  engine::Ref<engine::Object> cover;  // Takes the touch that would start a locked puzzle.
  engine::Ref<engine::Image> backImage;
  engine::Ref<engine::Object> starIcon;
  engine::Ref<engine::Text> bestTimeText;
  // The tile stands beyond the table's last puzzle.
  bool overFlg = false;

  void SetCover(bool locked) { cover->SetActive(locked); }
  void SetStar(bool cleared) { starIcon->SetActive(cleared); }
  // Goes by the cover and the star, so it comes after them.
  void SetInfo(int stageNum, StageSelectManager& stageSelectManager);

  // Begins the press whose release starts the puzzle.
  void StartStage();

 private:
  void Restyle();

  engine::Ref<StageSelectManager> stageSelectManager_;
  int stageNum_ = 0;
};

// Hands a press on its object to a tile.
class StageSelectStartButton : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<StageNode> stageNode;

  void OnPointerDown(const engine::Pointer&) override { stageNode->StartStage(); }
};
