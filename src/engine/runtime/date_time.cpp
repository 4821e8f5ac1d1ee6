/*
 * Keeps a calendar date and clock time as one count of ticks since the start of year 1, and
 * converts it to and from fields, text and Unix time. Fields become ticks in the constructor, and
 * the getters take them apart again by division and remainder. Only Now and ToUnixMilliseconds
 * involve the machine's time zone; the rest is plain arithmetic.
 */
#include "engine/runtime/date_time.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

#include "engine/runtime/time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t TicksPerMillisecond = DateTime::TicksPerSecond / 1000;
constexpr std::int64_t TicksPerMinute = 60 * DateTime::TicksPerSecond;
constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
constexpr chrono::sys_days FirstDay = chrono::year{1} / 1 / 1;
constexpr int LastYear = 9999;

// The division drops the time of day. It rounds toward zero, so this holds for ticks from 0 up.
chrono::year_month_day Calendar(std::int64_t ticks) { return FirstDay + chrono::days{ticks / TicksPerDay}; }

// Takes a number from the front of `text`, and the one separator after it. -1 when there is none.
int TakeField(std::string_view& text, std::string_view separators) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{}) return -1;
  text.remove_prefix(end - text.data());
  // The end of the text is a good end for any field. A further call then finds no number and
  // returns -1, which the range checks in Parse reject.
  if (text.empty()) return value;
  if (separators.find(text.front()) == std::string_view::npos) return -1;
  text.remove_prefix(1);
  return value;
}

bool Within(int value, int least, int most) { return value >= least && value <= most; }

}  // namespace

// Whole days since FirstDay plus the time of day. January 2 of year 1 at 01:00:00 is
// 864,000,000,000 + 36,000,000,000 = 900,000,000,000 ticks.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : ticks_((chrono::sys_days{chrono::year{year} / month / day} - FirstDay).count() * TicksPerDay +
             hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond) {}

DateTime DateTime::Now() {
  const std::int64_t milliseconds = Time::UnixMilliseconds();
  const std::time_t seconds = milliseconds / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  const DateTime whole(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec);
  // The broken-down time has whole seconds only, so the milliseconds are added back: 250 of them
  // are 2,500,000 ticks.
  return FromTicks(whole.ticks_ + milliseconds % 1000 * TicksPerMillisecond);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime moment;
  moment.ticks_ = ticks;
  return moment;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // Must be decided before TakeField eats the text. In "2024-03-05" the first separator is at
  // index 4, in "03/05/2024" at index 2.
  const bool yearFirst = text.find_first_of("/-") == 4;
  const int first = TakeField(text, "/-");
  const int second = TakeField(text, "/-");
  const int third = TakeField(text, " T");
  const int year = yearFirst ? first : third;
  const int month = yearFirst ? second : first;
  const int day = yearFirst ? third : second;
  if (!Within(year, 1, LastYear) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
  // The ranges above let February 30 through; the calendar check does not.
  if (!(chrono::year{year} / month / day).ok()) return std::nullopt;
  if (text.empty()) return DateTime(year, month, day);

  const int hours = TakeField(text, ":");
  const int minutes = TakeField(text, ":");
  // Whatever follows this separator is never read. "12:30" without seconds fails, because this
  // field comes back as -1.
  const int seconds = TakeField(text, ".Z+-");
  if (!Within(hours, 0, 23) || !Within(minutes, 0, 59) || !Within(seconds, 0, 59)) return std::nullopt;
  return DateTime(year, month, day, hours, minutes, seconds);
}

int DateTime::Year() const { return static_cast<int>(Calendar(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(ticks_).day())); }
// The remainder removes the larger unit and the division the smaller ones: at 13:45 the 13 hours
// and 45 minutes left of the day give 13.
int DateTime::Hour() const { return static_cast<int>(ticks_ % TicksPerDay / TicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % TicksPerHour / TicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks_ % TicksPerMinute / TicksPerSecond); }

DateTime DateTime::Date() const { return FromTicks(ticks_ - ticks_ % TicksPerDay); }
DateTime DateTime::AddDays(int days) const { return FromTicks(ticks_ + days * TicksPerDay); }
DateTime DateTime::AddSeconds(double seconds) const {
  return FromTicks(ticks_ + std::llround(seconds * TicksPerSecond));
}
double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(ticks_ - earlier.ticks_) / TicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
  // mktime reads these fields as local time, the reverse of localtime_r in Now. The -1 lets it
  // work out whether daylight saving applies on that date.
  std::tm local{.tm_sec = Second(),
                .tm_min = Minute(),
                .tm_hour = Hour(),
                .tm_mday = Day(),
                .tm_mon = Month() - 1,
                .tm_year = Year() - 1900,
                .tm_isdst = -1};
  // mktime counts whole seconds, so the milliseconds are added separately. Ticks below a
  // millisecond are lost.
  return std::int64_t{std::mktime(&local)} * 1000 + ticks_ % TicksPerSecond / TicksPerMillisecond;
}

std::string DateTime::ToString() const {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

}  // namespace engine
