#pragma once

#include <array>
#include <vector>

#include "state/save_data.h"

// What one game says of the player: counted while it is played, and turned into five scores from 0 to 10 at its end.
struct AbilityScores {
  // A move's speed starts here and loses one for each second that the move takes.
  static constexpr float FullSpeed = 180;

  int playTurn = 0;  // Plies of both sides, those taken back included.
  int attackTurns = 0;
  int defenceTurns = 0;
  std::vector<float> statusSpeedList;
  int syukeiShown = 0;

  // By SaveData::StatusName.
  std::array<int, SaveData::StatusCount> statusInt{};

  void StatusPlus(SaveData::StatusName statusName, int plus);

  // Adds a game's first opening to the stored tally, and scores the all-round ability by that tally.
  void TallyOpening(int jukei);

  // Scores the other four, stores them and the day's record, and flushes. Between two people a game counts as `won`.
  void StatusConfirm(bool won, bool againstComputer);
};
