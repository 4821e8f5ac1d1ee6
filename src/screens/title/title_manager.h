#pragma once

#include <vector>

#include "engine/scene/component.h"

// Runs the title: forgets the modes of the last game, and answers the back key with the quit dialog.
class TitleManager : public engine::Component {
 public:
  // The puzzle that StageModeButton opens.
  int stageNum = 1;
  // Hidden unless the debug mode is on.
  std::vector<engine::Ref<engine::Object>> debugObjectList;
  engine::Ref<engine::Object> exitDialog;

  void StageModeButton();
  void StageSelectButton();

 protected:
  void OnStart() override;
  void OnFrame() override;
};
