#pragma once

#include <array>

#include "framework/base/singleton_manager.h"
#include "screens/play/flow/game_result.h"
#include "state/settings_holders.h"

class RecordScrollManager;

// Wins and losses against each computer level, where a draw counts as a loss. The play scene adds to them; the
// statistics scene shows them, and resets them with all its other records.
class GameRecordHolder : public SingletonManager<GameRecordHolder> {
 public:
  // The rate of no games.
  static constexpr float NoRate = -1;

  struct RecordData {
    int wonCnt = 0;
    int lostCnt = 0;

    float WonRate() const { return wonCnt + lostCnt > 0 ? static_cast<float>(wonCnt) / (wonCnt + lostCnt) : NoRate; }
  };

  // In the statistics scene.
  engine::Ref<engine::Object> ResetCheckDialog;
  engine::Ref<RecordScrollManager> recordScrollManager;

  // Counts the current game, unless it was between two people.
  void InputRecord(GameResult result);

  int CountAllWon() const { return Total().wonCnt; }
  int CountAllLost() const { return Total().lostCnt; }
  float CalcAllWonRate() const { return Total().WonRate(); }

  int GetWonCountBySpecificAILevel(int aiLevel) const { return recordDatas_.at(aiLevel).wonCnt; }
  int GetLostCountBySpecificAILevel(int aiLevel) const { return recordDatas_.at(aiLevel).lostCnt; }
  float GetWonRateBySpecificAILevel(int aiLevel) const { return recordDatas_.at(aiLevel).WonRate(); }

  void CheckReset() { ResetCheckDialog->SetActive(true); }
  void DeactiveResetDialog() { ResetCheckDialog->SetActive(false); }
  // Erases the levels' counts, the abilities, the days and the openings' tally, and opens the statistics afresh.
  void ResetRecords();

 protected:
  void OnCreate() override;

 private:
  RecordData Total() const;
  void Store(int level) const;

  std::array<RecordData, AIConfigHolder::numComputeLevel> recordDatas_;
};
