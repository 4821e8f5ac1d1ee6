/*
 * Builds the store keys and reads and writes the values under them. Small helpers turn a level,
 * puzzle, day or slot into a stored value for each call. Counts are loaded through Count, which
 * bounds them, while texts come back as they are and DayPlayOf decodes and checks one. Best scores
 * and, by default, puzzle progress follow SceneFlags::NowDifficulty, so the difficulty must be set
 * before they are used.
 */
#include "state/save_data.h"

#include <algorithm>

#include <fmt/core.h>

namespace {

constexpr std::string_view StatusPrefix = "RecordStatusSave";
constexpr std::string_view DayPrefix = "RecordDayPlaySave";

// The key of the highest cleared puzzle, and the word that goes into the keys of the best scores.
struct DifficultyNames {
  std::string_view progressKey;
  std::string_view word;
};

DifficultyNames NamesOf(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy: return {"StageClear", "One"};
    case Difficulty::Normal: return {"StageClearNormal", "Three"};
    case Difficulty::Hard: return {"StageClearHard", "Five"};
    case Difficulty::Master: return {"StageClearMaster", "Master"};
  }
  // A number outside the enum falls back to the progress key of Easy.
  return {"StageClear", ""};
}

StoredInt Won(int level) { return StoredInt(fmt::format("level{}_won", level)); }
StoredInt Lost(int level) { return StoredInt(fmt::format("level{}_lost", level)); }
StoredInt Opening(int syukei) { return StoredInt(fmt::format("SyukeiSave{}", syukei)); }
StoredInt Stars(int stageNum) { return StoredInt(fmt::format("StarSave{}", stageNum)); }
// On Normal, puzzle 12 has the key BestScoreSaveThree12.
StoredInt BestScore(int stageNum) {
  return StoredInt(fmt::format("BestScoreSave{}{}", SaveData::DifficultString(), stageNum));
}
StoredString Status(int id) { return StoredString(fmt::format("{}{}", StatusPrefix, id)); }
StoredString Day(std::string_view day) { return StoredString(fmt::format("{}{}", DayPrefix, day)); }
// SlotName already contains the prefix, so slot 3 lies under KifuSlotKifuSlot3. Changing either
// function would lose sight of the games saved before.
StoredString Kifu(std::string_view slot) { return StoredString(fmt::format("{}{}", SaveData::KifuSlot, slot)); }

// Bounds only what is read; the store keeps its number.
int Count(const StoredInt& stored) { return std::clamp(stored(), 0, MaxStoredCount); }

// Goes by the keys that exist and not by a counter, so records beyond the stored count go too.
void RemoveFamily(std::string_view prefix) {
  platform::Store& store = platform::GetStore();
  for (const std::string& key : store.KeysWithPrefix(prefix)) store.DeleteKey(key);
}

}  // namespace

std::string SaveData::MarketURL() { return "market://details?id=" + platform::GetConfiguration().app.packageId; }

void SaveData::LevelWonRecord(int level, int value) { Won(level).Set(value); }
int SaveData::LevelWonLoad(int level) { return Count(Won(level)); }
void SaveData::LevelLostRecord(int level, int value) { Lost(level).Set(value); }
int SaveData::LevelLostLoad(int level) { return Count(Lost(level)); }

void SaveData::SyukeiRecord(int syukei, int value) { Opening(syukei).Set(value); }
int SaveData::SyukeiLoad(int syukei) { return Count(Opening(syukei)); }

void SaveData::RecordStatusRecord(int id, const std::string& value) { Status(id).Set(value); }
std::string SaveData::RecordStatusLoad(int id) { return Status(id).Get(); }

void SaveData::ClearStatusRecords() {
  RemoveFamily(StatusPrefix);
  // The counter's key, RecordIdSave, does not start with the prefix, so it needs a reset of its
  // own.
  RecordStatusId.Set(0);
}

std::string SaveData::DayKey(engine::DateTime day) { return fmt::format("{}{}{}", day.Year(), day.Month(), day.Day()); }
void SaveData::RecordDayPlayRecord(std::string_view day, const std::string& value) { Day(day).Set(value); }
std::string SaveData::RecordDayPlayLoad(std::string_view day) { return Day(day).Get(); }

std::optional<RecordDayPlay> SaveData::DayPlayOf(engine::DateTime day) {
  const auto record = RecordDayPlay::FromJson(RecordDayPlayLoad(DayKey(day)));
  // Tells apart days that share a key: 11 January and 1 November 2024 both give 2024111, and only
  // the date inside the record shows which one was stored. The time of day is left out of the
  // comparison.
  return record && record->insertDatetime.Date() == day.Date() ? record : std::nullopt;
}

void SaveData::ClearDayRecords() {
  RemoveFamily(DayPrefix);
  // RecordDayPlayIdSave lies outside the prefix as well.
  RecordDayPlayId.Set(0);
}

std::string SaveData::SlotName(int slotNumber) { return fmt::format("{}{}", KifuSlot, slotNumber); }
void SaveData::KifuSlotRecord(std::string_view slot, const std::string& value) { Kifu(slot).Set(value); }
std::string SaveData::KifuSlotLoad(std::string_view slot) { return Kifu(slot).Get(); }
void SaveData::KifuSlotRemove(std::string_view slot) { Kifu(slot).Remove(); }

std::string SaveData::StageClearKey(Difficulty difficulty) { return std::string(NamesOf(difficulty).progressKey); }
int SaveData::StageClear(Difficulty difficulty) { return Count(StoredInt(StageClearKey(difficulty))); }

void SaveData::SetStageClear(int stageNum) {
  // With 7 stored, clearing puzzle 5 or 7 again changes nothing and spares the flush.
  if (stageNum <= StageClear()) return;
  StoredInt(StageClearKey()).Set(stageNum);
  FlushStore();
}

std::string_view SaveData::DifficultString() { return NamesOf(SceneFlags::NowDifficulty).word; }
void SaveData::BestScoreRecord(int stageNum, int value) { BestScore(stageNum).Set(value); }
int SaveData::BestScoreLoad(int stageNum) { return Count(BestScore(stageNum)); }

void SaveData::StarRecord(int stageNum, int value) { Stars(stageNum).Set(value); }
int SaveData::StarLoad(int stageNum) { return Count(Stars(stageNum)); }

int SaveData::StarSum() {
  int sum = 0;
  for (size_t i = 0; i < DifficultGetStarArray.size(); ++i) {
    // The index doubles as the Difficulty, so the array must keep the order of the enum. With one
    // star each, 10 puzzles on Easy and 4 on Normal add up to 14.
    sum += StageClear(static_cast<Difficulty>(i)) * DifficultGetStarArray[i];
  }
  return sum;
}
