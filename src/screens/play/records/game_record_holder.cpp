/*
 * Keeps the counts for each level in memory and writes every change through to the store. OnCreate
 * loads them, InputRecord adds one game, and ResetRecords clears them along with the other
 * statistics.
 */
#include "screens/play/records/game_record_holder.h"

#include "screens/play/flow/ai_manager.h"
#include "screens/records/record_scroll_manager.h"
#include "ui/transition/scene_changer.h"
#include "ui/transition/scene_changer_t.h"

void GameRecordHolder::OnCreate() {
  for (int level = 0; level < std::ssize(recordDatas_); ++level) {
    recordDatas_[level] = {SaveData::LevelWonLoad(level), SaveData::LevelLostLoad(level)};
  }
}

void GameRecordHolder::InputRecord(GameResult result) {
  if (EnemyConfigHolder::Instance()->PlayWithPlayer()) return;
  const int level = AIConfigHolder::Instance()->GetComputeLevel();
  RecordData& record = recordDatas_.at(level);
  // HasLost speaks of the computer, so its loss is the player's win, and everything else goes to
  // lostCnt.
  ++(AIManager::Instance()->HasLost(result) ? record.wonCnt : record.lostCnt);
  Store(level);
}

// Works only where recordScrollManager is set, in the statistics scene. The stores are cleared
// before that scene is opened again, so it reads the empty values.
void GameRecordHolder::ResetRecords() {
  recordDatas_ = {};
  for (int level = 0; level < std::ssize(recordDatas_); ++level) Store(level);
  SaveData::ClearDayRecords();
  SaveData::ClearStatusRecords();
  for (int opening = 0; opening < SaveData::SyukeiMax; ++opening) SaveData::SyukeiRecord(opening, 0);

  recordScrollManager->Reset();
  SceneChanger::tap_reset.Add(1);
  SceneChanger::SendUpdateTblKifu();
  SceneChangerT::SceneChangeStart("Record");
}

GameRecordHolder::RecordData GameRecordHolder::Total() const {
  RecordData total;
  for (const RecordData& record : recordDatas_) {
    total.wonCnt += record.wonCnt;
    total.lostCnt += record.lostCnt;
  }
  return total;
}

void GameRecordHolder::Store(int level) const {
  SaveData::LevelWonRecord(level, recordDatas_[level].wonCnt);
  SaveData::LevelLostRecord(level, recordDatas_[level].lostCnt);
}
