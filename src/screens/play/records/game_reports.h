#pragma once

#include <array>
#include <string>

#include "state/settings_holders.h"

class GameManager;

// What was played and used in one play scene. Each number is 1 or 0 for yes or no, except the count of hints.
struct PlayEventMpo {
  static constexpr int RuleCount = 3;

  std::string generate_id;
  // By the rule, against the computer and between two people; and by the level.
  std::array<int, RuleCount> tap_start_cpu{};
  std::array<int, RuleCount> tap_start_player{};
  std::array<int, AIConfigHolder::numComputeLevel> tap_start_CPUlevel{};
  int tap_hint = 0;
  int tap_undo = 0;
  int tap_resign = 0;
  int lose_time = 0;
  int lose_normal = 0;
  int win_normal = 0;
  int tap_board = 0;
  int save_kifu = 0;
};

// What the play scene tells the game server. No answer is waited for, and a report that fails is lost.
namespace GameReports {

// The result of a game, and of a puzzle.
void ResultDataSend(const GameManager& game);
void StageResultSend(const GameManager& game, bool clear);

// The play event: on going on to another game, and on leaving, which counts as a resignation.
void BackTitleSendData(const GameManager& game);
void BackFinishButton(const GameManager& game);
void SendInsertPlayEvent(const PlayEventMpo& m);

}  // namespace GameReports
