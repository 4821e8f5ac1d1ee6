/*
 * Sends one event to both analytics services if the app is started inside a time window counted
 * from its first start. The first start's time and a finished flag are kept in the store, so the
 * decision carries over between runs. A start before or after the window sends nothing and leaves
 * the flag unset.
 */
#include "app/start/continuous_measurement.h"

#include "online/measurement/adjust_manager.h"

using engine::DateTime;

namespace {

constexpr double SecondsPerHour = 3600;

}  // namespace

ContinuousMeasurement::ContinuousMeasurement(double next, double period, std::string eventName,
                                             std::optional<std::string> saveKey)
    : next_(next),
      period_(period),
      eventName_(std::move(eventName)),
      firstTime_(saveKey.value_or(eventName_) + FirstTimeSaveKey),
      isFinish_(saveKey.value_or(eventName_) + IsFinishSaveKey) {}

ContinuousMeasurement::ContinuousMeasurement(int next, int period, std::string eventName,
                                             std::optional<std::string> saveKey)
    : ContinuousMeasurement(next * SecondsPerHour, period * SecondsPerHour, std::move(eventName), std::move(saveKey)) {}

void ContinuousMeasurement::Measure() const {
  if (IsFinish()) return;
  if (FirstTime() == DateTime()) SetFirstTime(DateTime::Now());
  // With 8 and 24 hours, a first start at 10:00 on Monday opens the window at 18:00 and closes it
  // at 18:00 on Tuesday, both ends included.
  const DateTime start = FirstTime().AddSeconds(next_);
  if (!IsBetween(DateTime::Now(), start, start.AddSeconds(period_))) return;
  // Past the facade, which drops what is sent before the login.
  platform::GetAnalytics().LogEvent(eventName_);
  AdjustManager::SendEvent(eventName_);
  SetIsFinish(true);
}

DateTime ContinuousMeasurement::FirstTime() const { return DateTime::Parse(firstTime_()).value_or(DateTime()); }

void ContinuousMeasurement::SetFirstTime(DateTime time) const {
  firstTime_.Set(time.ToString());
  FlushStore();
}

void ContinuousMeasurement::SetIsFinish(bool finished) const {
  isFinish_.Set(finished ? 1 : 0);
  FlushStore();
}

void ContinuousMeasurement::Delete() const {
  firstTime_.Remove();
  isFinish_.Remove();
}
