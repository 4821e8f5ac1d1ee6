#pragma once

#include <optional>
#include <string>

#include "engine/runtime/date_time.h"
#include "framework/base/stored.h"

// An event that is sent once, by a start that falls into a window some time after the very first start.
class ContinuousMeasurement {
 public:
  static constexpr const char* FirstTimeSaveKey = ".FirstTime";
  static constexpr const char* IsFinishSaveKey = ".IsFinish";

  // The window opens `next` seconds after the first start and lasts `period` seconds. The stored keys begin with
  // `saveKey`, or with the event's name.
  ContinuousMeasurement(double next, double period, std::string eventName, std::optional<std::string> saveKey = {});
  // The same in whole hours.
  ContinuousMeasurement(int next, int period, std::string eventName, std::optional<std::string> saveKey = {});

  void Measure() const;

  // The minimum date while nothing that reads as a date is stored. Both setters flush.
  engine::DateTime FirstTime() const;
  void SetFirstTime(engine::DateTime time) const;
  bool IsFinish() const { return isFinish_() == 1; }
  void SetIsFinish(bool finished) const;
  void Delete() const;

  static bool IsBetween(engine::DateTime input, engine::DateTime start, engine::DateTime end) {
    return start <= input && input <= end;
  }

 private:
  double next_;
  double period_;
  std::string eventName_;
  StoredString firstTime_;
  StoredInt isFinish_;
};
