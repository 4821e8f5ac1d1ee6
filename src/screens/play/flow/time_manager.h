#pragma once

#include <vector>

#include "framework/base/singleton_manager.h"
#include "screens/play/records/ability_scores.h"

// Gives the side to move a fixed number of seconds and ends the game when they run out. It counts nothing in a puzzle,
// in the scene's first two seconds, or while something keeps the player from the board.
class TimeManager : public SingletonManager<TimeManager> {
 public:
  // While one of these is shown the clock stands still, whoever resumes it.
  std::vector<engine::Ref<engine::Object>> standsStillBehind;

  int remainingTime = 0;

  void Reset();
  void Pause() { tick_.Stop(); }
  // The next second starts now.
  void Resume();

  // Call before the side to move flips: the mover's speed is read from the running clock.
  void ChangeTurn();

  int GetRemainingTime() const { return remainingTime; }

 protected:
  void OnCreate() override { Reset(); }
  void OnFrame() override;

 private:
  void CountDown();
  bool IsCounting() const;

  engine::RoutineHandle tick_;
  float effectTime_ = 2;  // What is left of the grace for the start animation.
  float statusTimer_ = AbilityScores::FullSpeed;
};
