#pragma once

#include "engine/scene/component.h"
#include "framework/base/stored.h"

// Looks at the calendar at the start and at every return from the background, and refills the day's hints on a new day.
class LoginTimer : public engine::Component {
 public:
  // The local date of the last change of day. Year is 0 before the first judgement.
  static inline const StoredInt Year{"YearSave"};
  static inline const StoredInt Month{"MonthSave"};
  static inline const StoredInt Day{"DaySave"};

  // The hints still allowed today.
  static inline const StoredInt LifeWatchLimit{"LifeWatchLimitSave"};

  static inline const StoredInt DailyBest{"DailyBestSave"};
  static inline const StoredInt OneLoginSecond{"OneLoginSecondSave"};
  static inline const StoredInt OnePlayCount{"OnePlayCountSave"};
  static inline const StoredInt VideoCoolTime{"VideoCoolTimeSave"};

  // A clock that has been set back refills nothing until it passes the stored date again.
  static void DayJudge();

 protected:
  void OnStart() override { DayJudge(); }
  void OnPause(bool paused) override {
    if (!paused) DayJudge();
  }
};
