/*
 * Checks what SaveData writes to the store and how it reads it back: the names of the keys, the
 * text form of the records, and the handling of damaged or extreme values. The fixture gives each
 * test an empty store. Several tests look into that store directly, because the keys and the text
 * must stay readable to later builds of the game.
 */
#include "state/save_data.h"

#include <climits>

#include <gmock/gmock.h>

#include "support/fake_services.h"

namespace {

using engine::DateTime;

class SavedData : public testing::Test {
 protected:
  // The flags are static, so a difficulty set by one test would otherwise reach the next.
  ~SavedData() override { SceneFlags::Reset(); }

  static void StoreDay(DateTime day) {
    SaveData::RecordDayPlayRecord(SaveData::DayKey(day), RecordDayPlay{2, 1, 0, day}.ToJson());
  }

  FakeServices services;
};

TEST_F(SavedData, FamiliesKeepTheKeysThatInstalledGamesHave) {
  SceneFlags::NowDifficulty = Difficulty::Hard;
  SaveData::BestScoreRecord(7, 1);
  SaveData::SetStageClear(1);
  // The slot's name already starts with KifuSlot and the family adds the same prefix, hence
  // KifuSlotKifuSlot3 below.
  SaveData::KifuSlotRecord(SaveData::SlotName(3), "game");
  SaveData::LevelWonRecord(2, 1);
  SaveData::LevelLostRecord(8, 1);
  SaveData::SyukeiRecord(25, 1);
  SaveData::RecordStatusRecord(12, "");
  StoreDay({2025, 3, 5});
  EXPECT_THAT(
      services.store.KeysWithPrefix(""),
      testing::UnorderedElementsAre("BestScoreSaveFive7", "StageClearHard", "KifuSlotKifuSlot3", "level2_won",
                                    "level8_lost", "SyukeiSave25", "RecordStatusSave12", "RecordDayPlaySave202535"));
}

TEST_F(SavedData, PuzzleProgressOnlyRisesAndIsFlushed) {
  SaveData::SetStageClear(5);
  // A lower stage leaves the 5 in place. With the 2 cleared on Normal the sum is 7.
  SaveData::SetStageClear(4);
  EXPECT_FALSE(services.store.HasUnflushedChanges());
  SceneFlags::NowDifficulty = Difficulty::Normal;
  SaveData::SetStageClear(2);
  EXPECT_EQ(SaveData::StageClear(Difficulty::Easy), 5);
  EXPECT_EQ(SaveData::StarSum(), 7);
}

TEST(Records, HaveAFixedTextForm) {
  const RecordStatus status{7, 1, 2, 3, 4, 5};
  EXPECT_EQ(status.ToJson(), R"({"id":7,"attack":1,"defense":2,"accuracy":3,"speed":4,"allRound":5})");
  EXPECT_EQ(RecordStatus::FromJson(status.ToJson()), status);

  const RecordDayPlay day{3, 2, 0, {2024, 1, 9}};
  // The date is written month first, so this is 9 January.
  EXPECT_EQ(day.ToJson(), R"({"play":3,"win":2,"level":0,"insertDatetime":"01/09/2024 00:00:00"})");
  EXPECT_EQ(RecordDayPlay::FromJson(day.ToJson()), day);
}

TEST(Records, BadTextIsNoRecord) {
  // The 100,000 nested brackets would exhaust the stack of a reader that recurses without a limit.
  const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"id":"","b":1})";
  // Each text has to fail for both kinds. In the fifth the id is a string, which spoils the
  // status, and play is not a whole number, which spoils the day.
  for (const std::string& text : std::vector<std::string>{"", "{", "[]", "null", R"({"id":"1","play":1.5})", deep}) {
    EXPECT_FALSE(RecordStatus::FromJson(text)) << text.substr(0, 40);
    EXPECT_FALSE(RecordDayPlay::FromJson(text)) << text.substr(0, 40);
  }
  EXPECT_FALSE(RecordDayPlay::FromJson(R"({"play":1,"insertDatetime":"13/45/2024"})"));
}

TEST_F(SavedData, ADayDoesNotShowTheGamesOfAnotherWithTheSameKey) {
  const DateTime january(2025, 1, 11), november(2025, 11, 1);
  ASSERT_EQ(SaveData::DayKey(january), SaveData::DayKey(november));
  StoreDay(january);
  // An hour later is still the same day, so the time of day must not count in the comparison.
  EXPECT_TRUE(SaveData::DayPlayOf(january.AddSeconds(3600)));
  EXPECT_FALSE(SaveData::DayPlayOf(november));
}

TEST_F(SavedData, ClearingReachesEveryRecordWhateverTheCountsSay) {
  StoreDay({2020, 6, 1});
  StoreDay({2026, 3, 14});
  SaveData::RecordDayPlayId.Set(2);
  SaveData::RecordStatusRecord(1, RecordStatus().ToJson());
  // One status is stored while the count claims INT_MAX, so clearing can't go by the count.
  SaveData::RecordStatusId.Set(INT_MAX);
  SaveData::ClearDayRecords();
  SaveData::ClearStatusRecords();
  EXPECT_THAT(services.store.KeysWithPrefix(""), testing::ElementsAre("RecordDayPlayIdSave", "RecordIdSave"));
  EXPECT_EQ(SaveData::RecordDayPlayId() + SaveData::RecordStatusId(), 0);
}

TEST_F(SavedData, WildCountsReadAsTameOnes) {
  SaveData::SyukeiRecord(0, INT_MAX);
  SaveData::LevelLostRecord(0, -5);
  SaveData::TotleBattle.Set(INT_MAX);
  // Adding at the limit stays there and does not overflow.
  SaveData::TotleBattle.Add(1);
  EXPECT_EQ(SaveData::SyukeiLoad(0), MaxStoredCount);
  EXPECT_EQ(SaveData::LevelLostLoad(0), 0);
  EXPECT_EQ(SaveData::TotleBattle(), INT_MAX);
  // The attack is too large even for an int and reads as 10, and the negative speed reads as 0.
  EXPECT_EQ(RecordStatus::FromJson(R"({"id":1,"attack":99999999999,"speed":-3})"),
            (RecordStatus{.id = 1, .attack = 10}));
}

}  // namespace
