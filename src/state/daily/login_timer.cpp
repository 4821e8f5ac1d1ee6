/*
 * Compares the local date with the stored one, and on a later date refills the day's values before
 * flushing.
 */
#include "state/daily/login_timer.h"

#include <tuple>

#include "engine/runtime/date_time.h"
#include "framework/base/debug.h"
#include "state/server/server_key_get.h"

void LoginTimer::DayJudge() {
  // Taken once, so the comparison and the stored date agree even if midnight passes during the
  // call.
  const engine::DateTime today = engine::DateTime::Today();
  const auto storeToday = [&] {
    Year.Set(today.Year());
    Month.Set(today.Month());
    Day.Set(today.Day());
  };
  if (Year() == 0) storeToday();

  // Compared as numbers, because a damaged store may hold a date that doesn't exist.
  if (std::tuple(today.Year(), today.Month(), today.Day()) > std::tuple(Year(), Month(), Day())) {
    Debug::Log("A new day: {}/{}/{} after {}/{}/{}", today.Year(), today.Month(), today.Day(), Year(), Month(), Day());
    LifeWatchLimit.Set(ServerKeyGet::ServerVideoCountLimitLife());
    DailyBest.Set(0);
    // Stored last, because the log line above still reads the old date.
    storeToday();
  }
  // Reset on every call, so a return on the same day clears them too.
  OneLoginSecond.Set(0);
  OnePlayCount.Set(0);
  FlushStore();
}
