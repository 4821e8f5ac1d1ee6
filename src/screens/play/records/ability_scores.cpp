/*
 * Turns the counts of one game into ability scores and stores them. StatusPlus is the one place
 * here that changes a score, and it keeps the sum within MaxScore. TallyOpening supplies the
 * all-round score during the game, so it has to come before StatusConfirm, which adds the other
 * four and writes the record.
 */
#include "screens/play/records/ability_scores.h"

#include <algorithm>
#include <numeric>

#include "framework/base/debug.h"
#include "screens/play/board/openings.h"

namespace {

using enum SaveData::StatusName;

constexpr float AttackWeight = 20;
constexpr float DefenseWeight = 30;
constexpr int NewOpeningPoints = 5;

// By the share of the player's moves that were of one kind. A game that was not won earns half.
int SharePoints(int turns, int playTurn, float weight, bool won) {
  // Half of the plies count as the player's own. In 40 plies, 5 attacking moves are 5 of 20, times
  // a weight of 20: 5 points, or 2 without a win.
  const int points = playTurn > 0 ? static_cast<int>(turns / (playTurn * 0.5f) * weight) : 0;
  return won ? points : points / 2;
}

int AccuracyPoints(int playTurn, bool won) {
  constexpr int LongGame = 30, PliesAPoint = 5;
  return won ? (LongGame - playTurn) / PliesAPoint : LongGame - playTurn;
}

int SpeedPoints(const std::vector<float>& speeds, bool won) {
  // An empty list would otherwise lead to a division by zero below.
  if (!won || speeds.empty()) return 0;
  const auto addShare = [](float sum, float speed) { return sum + speed / AbilityScores::FullSpeed; };
  const float mean = std::accumulate(speeds.begin(), speeds.end(), 0.f, addShare) / speeds.size();
  return static_cast<int>(mean * RecordStatus::MaxScore);
}

void CountTodaysGame(bool isWin) {
  const engine::DateTime today = engine::DateTime::Today();
  const std::optional<RecordDayPlay> stored = SaveData::DayPlayOf(today);
  // The id moves on only for a day that has no record yet; later games of that day update the
  // stored one.
  if (!stored) SaveData::RecordDayPlayId.Add(1);
  RecordDayPlay day = stored.value_or(RecordDayPlay{.insertDatetime = today});
  ++day.play;
  if (isWin) ++day.win;
  SaveData::RecordDayPlayRecord(SaveData::DayKey(today), day.ToJson());
}

}  // namespace

void AbilityScores::StatusPlus(SaveData::StatusName statusName, int plus) {
  int& score = statusInt[static_cast<size_t>(statusName)];
  // A negative plus counts as 0. AccuracyPoints yields one past 30 plies: a win in 40 gives -2.
  score = std::min(score + std::max(plus, 0), RecordStatus::MaxScore);
  Debug::Log("Ability {} is now {}.", static_cast<int>(statusName), score);
}

void AbilityScores::TallyOpening(int jukei) {
  // Only the first call in a game gets past this line.
  if (syukeiShown++ > 0) return;
  const int opening = jukei - Openings::FirstKey;
  const int tally = SaveData::SyukeiLoad(opening) + 1;
  SaveData::SyukeiRecord(opening, tally);
  if (tally == 1) StatusPlus(AllRound, NewOpeningPoints);

  int sum = 0;
  for (int each = 0; each < SaveData::SyukeiMax; ++each) sum += SaveData::SyukeiLoad(each);
  // The test avoids dividing by zero when every tallied game had this opening. With 4 of 12, it
  // adds 12 / 8, which is 1.
  if (sum > tally) StatusPlus(AllRound, sum / (sum - tally));
}

void AbilityScores::StatusConfirm(bool won, bool againstComputer) {
  StatusPlus(Attack, SharePoints(attackTurns, playTurn, AttackWeight, won));
  StatusPlus(Defense, SharePoints(defenceTurns, playTurn, DefenseWeight, won));
  StatusPlus(Accuracy, AccuracyPoints(playTurn, won));
  StatusPlus(Speed, SpeedPoints(statusSpeedList, won));

  CountTodaysGame(won && againstComputer);
  SaveData::RecordStatusId.Add(1);
  // The names are bound by position, so they must follow the order of StatusName.
  const auto [attack, defense, accuracy, speed, allRound] = statusInt;
  const RecordStatus record{SaveData::RecordStatusId(), attack, defense, accuracy, speed, allRound};
  SaveData::RecordStatusRecord(record.id, record.ToJson());
  FlushStore();
}
