/*
 * Fills in a tile and picks its look. SetInfo writes the number and best time, then Restyle reads
 * the active state of the cover and star, which the manager has set beforehand. StartStage hands
 * the number and the back image to the manager, which follows the press from there.
 */
#include "screens/stages/stage_node.h"

#include "screens/play/puzzle/stage_result_dialog.h"
#include "screens/stages/stage_select_manager.h"
#include "state/save_data.h"
#include "ui/theme.h"

namespace theme = ui::theme;

void StageNode::SetInfo(int stageNum, StageSelectManager& stageSelectManager) {
  stageNum_ = stageNum;
  stageSelectManager_ = stageSelectManager;
  mainText->text = std::to_string(stageNum);
  // A cleared puzzle without a stored time shows the least that a result can be.
  const int best = SaveData::BestScoreLoad(stageNum);
  const bool hasTime = best > 0 || starIcon->IsActiveSelf();
  bestTimeText->text = hasTime ? StageResultDialog::GetTimeString(best, /*result=*/true) : "";
  Restyle();
}

void StageNode::StartStage() { stageSelectManager_->ButtonDown(stageNum_, *backImage); }

void StageNode::Restyle() {
  constexpr int FirstLongNumber = 1000;
  constexpr float LiftOverLock = 11, Lift = 2;

  const bool locked = cover->IsActiveSelf();
  // With 7 puzzles cleared, tiles 1 to 7 carry the star and those from 9 on the cover, which
  // leaves tile 8 alone as next.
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
