#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/base/stored.h"

// The stored profile and stage results of a player of online matches. Nothing here flushes.
class MiniGameDataManager : public engine::Component {
  // Values stored under a prefix and a number, written by `Record(number, value)` and read by `Load(number)`.
  template <class T>
  struct Recorder {
    const char* prefix;

    Stored<T> At(int number) const { return Stored<T>(prefix + std::to_string(number)); }
    void operator()(int number, const T& value) const { At(number).Set(value); }
  };
  template <class T>
  struct Loader {
    Recorder<T> recorder;

    T operator()(int number) const { return recorder.At(number).Get(); }
  };

 public:
  // Stages are numbered from 0.
  static constexpr int GameMax = 14;
  static constexpr const char* LastGradeUpTimeSave = "LastGradeUpSave";

  static inline const StoredInt First{"FirstSave"};
  static inline const StoredString UserGreeting{"UserGreetingSave"};
  static inline const StoredInt Grade{"GradeSave"};
  static inline const StoredInt Rate{"RateSave"};
  static inline const StoredInt Point{"PointSave"};
  static inline const StoredInt Icon{"IconSave"};

  static inline const StoredInt Play{"PlaySave"};
  static inline const StoredInt Win{"WinSave"};
  static inline const StoredInt Lose{"LoseSave"};
  static inline const StoredInt PlayToday{"PlayTodaySave"};
  static inline const StoredInt WinToday{"WinTodaySave"};
  static inline const StoredInt LoseToday{"LoseTodaySave"};
  static inline const StoredInt PlayWeek{"PlayWeekSave"};
  static inline const StoredInt WinWeek{"WinWeekSave"};
  static inline const StoredInt LoseWeek{"LoseWeekSave"};

  static inline const StoredString LastLoginTime{"LastLoginTimeSave"};
  static inline const StoredString LastGradeUpTime{LastGradeUpTimeSave};

  static inline const StoredInt TotalScore{"TotalScoreSave"};
  static inline const StoredInt TotalSendCoin{"TotalSendCoinSave"};
  static inline const StoredInt TotalSendRepair{"TotalSendRepairSave"};
  static inline const StoredInt TotalSendRetry{"TotalSendRetrySave"};
  static inline const StoredInt TotalSendRelease{"TotalSendReleaseSave"};

  static inline const StoredInt KeepRank{"KeepRankSave"};
  static inline const StoredInt UpSendCheck{"RankUpSendCheckSave"};
  static inline const StoredInt DownSendCheck{"RankDownSendCheckSave"};

  // By stage.
  static constexpr Recorder<float> BestRecord{"BestSave"};
  static constexpr Loader<float> BestLoad{BestRecord};
  static constexpr Recorder<float> AvgRecord{"AvgSave"};
  static constexpr Loader<float> AvgLoad{AvgRecord};
  static constexpr Recorder<int> CountRecord{"CountSave"};
  static constexpr Loader<int> CountLoad{CountRecord};
  static constexpr Recorder<int> TutorialRecord{"TutorialSave"};
  static constexpr Loader<int> TutorialLoad{TutorialRecord};
  static constexpr Recorder<int> RockRecord{"RockSave"};
  static constexpr Loader<int> RockLoad{RockRecord};
  static constexpr Recorder<std::string> RockTimeRecord{"RockTimeSave"};
  static constexpr Loader<std::string> RockTimeLoad{RockTimeRecord};

  // By icon.
  static constexpr Recorder<int> UserIconGetRecord{"UserIconGetSave"};
  static constexpr Loader<int> UserIconGetLoad{UserIconGetRecord};

  // Reports the totals as the user's "int02" to "int07".
  static void SendUserData();
};
