/*
 * Finishes games through AbilityScores and reads back what SaveData then holds: a status record
 * for each game, the day's count of games and wins, and the tally of openings. The stored data
 * outlives the AbilityScores objects, so the games within one test build on one another.
 */
#include "screens/play/records/ability_scores.h"

#include "screens/play/board/openings.h"
#include "support/scene_test.h"

namespace {

using engine::DateTime;
using Abilities = SceneTest;

TEST_F(Abilities, AGameIsScoredAndCountedInItsDay) {
  const AbilityScores game{.playTurn = 25, .attackTurns = 3, .defenceTurns = 2, .statusSpeedList = {180, 90}};
  AbilityScores(game).StatusConfirm(/*won=*/true, /*againstComputer=*/true);
  AbilityScores(game).StatusConfirm(/*won=*/false, /*againstComputer=*/true);
  AbilityScores().StatusConfirm(/*won=*/true, /*againstComputer=*/false);

  EXPECT_EQ(SaveData::StatusOf(1), (RecordStatus{1, 4, 4, 1, 7, 0}));
  EXPECT_EQ(SaveData::StatusOf(2), (RecordStatus{2, 2, 2, 5, 0, 0}));
  EXPECT_EQ(SaveData::StatusOf(3), (RecordStatus{3, 0, 0, 6, 0, 0}));
  // Three games but one win, because the third game was won against a person and not the computer.
  EXPECT_EQ(SaveData::DayPlayOf(DateTime::Today()), (RecordDayPlay{3, 1, 0, DateTime::Today()}));
  EXPECT_EQ(SaveData::RecordDayPlayId(), 1);
}

TEST_F(Abilities, ADayStartsAfreshOverADamagedRecordOrOneOfAnotherDay) {
  const DateTime today(2026, 11, 1);
  clock.SetUnixMilliseconds(today.ToUnixMilliseconds());
  // Day keys carry no padding, so 11 January and 1 November 2026 both become 2026111. The date
  // inside the record has to tell them apart.
  for (const std::string& stored :
       {RecordDayPlay{9, 9, 0, DateTime(2026, 1, 11)}.ToJson(), std::string("{\"play\":")}) {
    SaveData::RecordDayPlayRecord("2026111", stored);
    AbilityScores().StatusConfirm(/*won=*/false, /*againstComputer=*/true);
    EXPECT_EQ(SaveData::DayPlayOf(today), (RecordDayPlay{1, 0, 0, today}));
  }
}

TEST_F(Abilities, OnlyAGamesFirstOpeningIsTalliedAndScored) {
  const auto allRoundOfAGameWith = [](int opening) {
    AbilityScores game;
    game.TallyOpening(Openings::FirstKey + opening);
    game.TallyOpening(Openings::FirstKey + 25);
    return game.statusInt.back();
  };
  EXPECT_EQ(allRoundOfAGameWith(0), 5);
  EXPECT_EQ(allRoundOfAGameWith(1), 5 + 2);
  // The tally outlives the game, so the same opening scores 7 the first time and 3 the second.
  EXPECT_EQ(allRoundOfAGameWith(1), 3);
  EXPECT_EQ(SaveData::SyukeiLoad(25), 0);
}

}  // namespace
