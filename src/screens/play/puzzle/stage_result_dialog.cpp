/*
 * Fills the puzzle's result sheet. ShowCleared and ShowFailed both go through ShowVerdict, which
 * switches the parts that differ, and then add the times or rearrange the buttons.
 */
#include "screens/play/puzzle/stage_result_dialog.h"

#include <fmt/core.h>

void StageResultDialog::ShowCleared(int stage, float seconds, int bestSeconds, bool hasNext) {
  ShowVerdict(stage, true);
  resultStageTimeText->text = GetTimeString(seconds, true);
  resultStageBestText->text = GetTimeString(bestSeconds, true);
  resultStageNextButtonFilter->SetActive(!hasNext);
}

void StageResultDialog::ShowFailed(int stage) {
  constexpr float Offset = 80;
  ShowVerdict(stage, false);
  // The two buttons that are left share the row.
  resultStageRetryButton->localPosition.x = Offset;
  boardStageButton->localPosition.x = -Offset;
  boardStageButton->size.x = SharedRowWidth;
}

void StageResultDialog::ShowVerdict(int stage, bool clear) {
  resultStageNumberText->text = fmt::format("Stage{}", stage);
  resultStageImageWin->SetActive(clear);
  resultStageImageLose->SetActive(!clear);
  // The parent is the row with both times and their words, so all of it goes at once.
  resultStageTimeText->Owner().Parent()->SetActive(clear);
  resultStageNextButton->SetActive(clear);
  quietRetry->SetActive(clear);
  mainRetry->SetActive(!clear);
}

// Fractions are dropped: 65.9 gives "01:05" and 3725 gives "01:02:05". As a result, 0.4 gives
// "00:01", in line with the least time that StoreClear stores.
std::string StageResultDialog::GetTimeString(float time, bool result) {
  constexpr int Minute = 60, Hour = 60 * Minute;
  const int seconds = static_cast<int>(result ? std::max(1.f, time) : time);
  const std::string withinHour = fmt::format("{:02}:{:02}", seconds % Hour / Minute, seconds % Minute);
  return seconds < Hour ? withinHour : fmt::format("{:02}:{}", seconds / Hour, withinHour);
}
