/*
 * Keeps the clock of one stage and sends its records when it ends. Play resets the clock, OnFrame
 * adds to it while timing is on, and End stops it and tells whether a stage was still open. Finish
 * and Interruption both go through End, so a stage is closed once per Play.
 */
#include "online/scores/stage_play_status.h"

#include <utility>

#include "engine/runtime/time.h"
#include "framework/android/utility.h"

namespace Zolv::WebService {

void StagePlayStatus::Play(int stageId, int stageVer) {
  stageId_ = stageId;
  stageVer_ = stageVer;
  time_ = 0;
  play_ = timing_ = true;
}

void StagePlayStatus::OnFrame() {
  if (timing_) time_ += engine::Time::Delta();
}

void StagePlayStatus::AddStageHistoryPlay(StageResultType resultType, const Service::Ints<5>& ints,
                                          const JsonCallbacks& callbacks) {
  Service::AddStageHistoryPlay(stageId_, stageVer_, WholeSeconds(), resultType, ints, callbacks);
}

void StagePlayStatus::InsertCommonHistory(const History& history, const JsonCallbacks& callbacks) {
  constexpr int StagePlayed = 1;
  Service::CommonHistory record{StagePlayed, {Utility::GenerateId(), history.string02, history.string03}, history.ints};
  record.ints[1] = stageId_;
  record.ints[2] = stageVer_;
  Service::InsertCommonHistory(record, callbacks);
}

void StagePlayStatus::Finish(StageResultType resultType, const History& history, const JsonCallbacks& callbacks) {
  if (!End()) return;
  FinishExecute(resultType, history, callbacks);
  InsertCommonHistory(history, callbacks);
}

// An abandoned stage gets a stage-play record with five zeros and no history record.
void StagePlayStatus::Interruption() {
  if (End()) AddStageHistoryPlay(StageResultType::Interruption, {0, 0, 0, 0, 0}, {});
}

// The first call after Play gives true and clears the flag. A later one, as from OnDestroy after
// Finish, gives false, so nothing is sent twice.
bool StagePlayStatus::End() {
  Pause();
  return std::exchange(play_, false);
}

}  // namespace Zolv::WebService
