#pragma once

#include <string>

#include "engine/widgets/text.h"

// What the result of a puzzle says, and the buttons that it offers.
class StageResultDialog : public engine::Component {
 public:
  engine::Ref<engine::Text> resultStageNumberText, resultStageTimeText, resultStageBestText;
  engine::Ref<engine::Object> resultStageImageWin, resultStageImageLose;
  engine::Ref<engine::Object> resultStageRetryButton, resultStageNextButton, resultStageNextButtonFilter;
  engine::Ref<engine::Object> boardStageButton;
  // The retry button's two looks: after a failure it is the main action.
  engine::Ref<engine::Object> quietRetry, mainRetry;

  static constexpr float SharedRowWidth = 150;

  void ShowCleared(int stage, float seconds, int bestSeconds, bool hasNext);
  void ShowFailed(int stage);

  // "mm:ss", or "hh:mm:ss" from an hour on. A `result` is never under a second.
  static std::string GetTimeString(float time, bool result);

 private:
  void ShowVerdict(int stage, bool clear);
};
