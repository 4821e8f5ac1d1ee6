#include "screens/stages/stage_node.h"

#include <fmt/core.h>

#include "screens/stages/stage_select_manager.h"
#include "state/save_data.h"
#include "ui/theme.h"

namespace theme = ui::theme;

namespace {

std::string TimeText(int seconds) {
  constexpr int Minute = 60, Hour = 60 * Minute;
  if (seconds <= 0) return "";
  const std::string withinHour = fmt::format("{:02}:{:02}", seconds % Hour / Minute, seconds % Minute);
  return seconds < Hour ? withinHour : fmt::format("{:02}:{}", seconds / Hour, withinHour);
}

}  // namespace

void StageNode::SetInfo(int stageNum, StageSelectManager& stageSelectManager) {
  stageNum_ = stageNum;
  stageSelectManager_ = stageSelectManager;
  mainText->text = std::to_string(stageNum);
  // A puzzle cleared within a second has no stored time.
  bestTimeText->text = TimeText(std::max(SaveData::BestScoreLoad(stageNum), starIcon->IsActiveSelf() ? 1 : 0));
  Restyle();
}

void StageNode::StartStage() { stageSelectManager_->ButtonDown(stageNum_, *backImage); }

void StageNode::Restyle() {
  constexpr int FirstLongNumber = 1000;
  constexpr float LiftOverLock = 11, Lift = 2;

  const bool locked = cover->IsActiveSelf();
  const bool next = !locked && !starIcon->IsActiveSelf();
  const ui::TextLook number = locked ? theme::LockedNumeral : theme::Numeral.In(next ? theme::Card : theme::Ink);
  mainText->color = number.color;
  mainText->style.font = stageNum_ >= FirstLongNumber ? theme::LongNumeral.font : number.font;
  mainText->Owner().localPosition.y = locked ? LiftOverLock : Lift;
  bestTimeText->color = next ? theme::Card : theme::SoftInk;
  bestTimeText->SetEnabled(!locked);
  backImage->color = next ? theme::Accent : theme::Card;
  backImage->SetEnabled(!locked);
}
