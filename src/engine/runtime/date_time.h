#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a calendar and a wall clock show, without a time zone. The default is the first moment of the year 1.
class DateTime {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;

  DateTime() = default;
  // The fields must name a real moment.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // Local time.
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }
  // Ticks are counted from the first moment of the year 1.
  static DateTime FromTicks(std::int64_t ticks);
  // Reads "MM/dd/yyyy" or "yyyy-MM-dd" (also with slashes), then optionally a space or 'T' and "HH:mm:ss".
  // Fractions of a second and a zone may follow and are ignored.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  std::int64_t Ticks() const { return ticks_; }

  DateTime Date() const;
  DateTime AddDays(int days) const;
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;

  // The moment at which the local clock shows this.
  std::int64_t ToUnixMilliseconds() const;
  // "MM/dd/yyyy HH:mm:ss"
  std::string ToString() const;

  // NOLINTNEXTLINE(modernize-use-nullptr): it mistakes the 0 that an ordering is compared with for a pointer
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace engine
