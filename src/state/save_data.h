#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/stored.h"
#include "state/records.h"
#include "state/scene_flags.h"

// The keys and defaults of the game's durable values. Nothing is cached, and only SetStageClear flushes.
// The declared values read back whatever the store holds; the counts that the functions load lie between 0 and
// MaxStoredCount.
class SaveData {
 public:
  enum class StatusName { Attack, Defense, Accuracy, Speed, AllRound };
  static constexpr int StatusCount = 5;

  static constexpr int FixHintMax = 5;
  static constexpr int SyukeiMax = 26;
  static constexpr const char* RecordStatusIdSave = "RecordIdSave";
  static constexpr std::string_view KifuSlot = "KifuSlot";
  // Stars for a cleared puzzle, by Difficulty.
  static constexpr std::array DifficultGetStarArray{1, 1, 1, 1};

  // The link to the game's page in the store.
  static std::string MarketURL();

  // The game's settings. A game reads them through the holders, which know about puzzles and bounds.
  static inline const StoredInt WaitTime{"WaitTimeSave", 180};
  static inline const StoredInt Rule{"RuleSave"};
  static inline const StoredInt Player{"PlayerSave"};
  static inline const StoredInt Teban{"TebanSave", 1};
  static inline const StoredInt CPULevel{"CPULevelSave"};

  // What the Custom rule forbids.
  static inline const StoredInt B_DoubleThree{"B_DoubleThreeSave"};
  static inline const StoredInt B_DoubleFour{"B_DoubleFourSave"};
  static inline const StoredInt B_Long{"B_LongSave"};
  static inline const StoredInt W_DoubleThree{"W_DoubleThreeSave", 1};
  static inline const StoredInt W_DoubleFour{"W_DoubleFourSave", 1};
  static inline const StoredInt W_Long{"W_LongSave", 1};

  // In spite of their names, 1 means hidden.
  static inline const StoredInt SyukeiShow{"SyukeiShowSave"};
  static inline const StoredInt SupportShow{"SupportShowSave"};
  static inline const StoredInt StatusShow{"StatusShowSave"};
  static inline const StoredInt SituationShow{"SituationShowSave"};
  static inline const StoredInt BackEffectShow{"BackEffectShowSave"};
  static inline const StoredInt ResultShow{"ResultShowSave"};

  static inline const StoredInt BGMSwitch{"BGMSwitchSave", 1};
  static inline const StoredInt SESwitch{"SESwitchSave", 1};

  static inline const StoredInt HintHave{"HintHaveSave"};
  static inline const StoredInt TotleBattle{"TotleBattleSave"};
  static inline const StoredInt TotleWin{"TotleWinSave"};
  static inline const StoredInt TotleLogin{"TotleLoginSave"};
  static inline const StoredInt AppOpenAdPercetage{"AppOpenAdPercetageSave"};

  // Games against a computer level.
  static void LevelWonRecord(int level, int value);
  static int LevelWonLoad(int level);
  static void LevelLostRecord(int level, int value);
  static int LevelLostLoad(int level);

  // Games that reached an opening, numbered from 0.
  static void SyukeiRecord(int syukei, int value);
  static int SyukeiLoad(int syukei);

  // Ability records, numbered from 1 to RecordStatusId.
  static inline const StoredInt RecordStatusId{RecordStatusIdSave};
  static void RecordStatusRecord(int id, const std::string& value);
  static std::string RecordStatusLoad(int id);
  static std::optional<RecordStatus> StatusOf(int id) { return RecordStatus::FromJson(RecordStatusLoad(id)); }
  // Removes them all, and starts the numbering again.
  static void ClearStatusRecords();

  // Day records, of which RecordDayPlayId have been created.
  static inline const StoredInt RecordDayPlayId{"RecordDayPlayIdSave"};
  // Year, month and day run together without padding, so 11 January and 1 November come out the same.
  static std::string DayKey(engine::DateTime day);
  static void RecordDayPlayRecord(std::string_view day, const std::string& value);
  static std::string RecordDayPlayLoad(std::string_view day);
  // Nothing when what lies under the day's key is damaged or belongs to another day.
  static std::optional<RecordDayPlay> DayPlayOf(engine::DateTime day);
  // Removes them all, however old, and starts the count again.
  static void ClearDayRecords();

  // Saved games. `slot` is what SlotName gives.
  static std::string SlotName(int slotNumber);
  static void KifuSlotRecord(std::string_view slot, const std::string& value);
  static std::string KifuSlotLoad(std::string_view slot);
  static void KifuSlotRemove(std::string_view slot);

  // The highest puzzle cleared. It is only ever raised, and then flushed.
  static std::string StageClearKey(Difficulty difficulty = SceneFlags::NowDifficulty);
  static int StageClear(Difficulty difficulty = SceneFlags::NowDifficulty);
  static void SetStageClear(int stageNum);

  // Best times in the current difficulty, in whole seconds; 0 when there is none.
  static std::string_view DifficultString();
  static void BestScoreRecord(int stageNum, int value);
  static int BestScoreLoad(int stageNum);

  static void StarRecord(int stageNum, int value);
  static int StarLoad(int stageNum);
  static int StarSum();
};
