/*
 * Schedules the country's list when the game pauses or quits, and cancels it when the game resumes
 * or starts. A stored switch decides whether anything is scheduled. Just before an entry goes to
 * Java, Init works out its moment from its delay, so delays count from the pause and not from the
 * launch. The operations that work on the list do nothing without a registered instance.
 */
#include "framework/android/notification.h"

#include <sstream>
#include <utility>

#include "engine/runtime/time.h"
#include "framework/android/utility.h"

namespace Zolv::Android {
namespace {

constexpr std::int64_t Second = 1000;
constexpr std::int64_t Minute = 60 * Second;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;
// In the order of DelayType.
constexpr std::int64_t UnitMilliseconds[] = {Second, Minute, Hour, Day, 7 * Day, 30 * Day, 365 * Day};

// White space may surround the number, and a sign lead it.
std::optional<std::int64_t> ParseDelay(const std::string& text) {
  std::istringstream stream(text);
  std::int64_t number = 0;
  char excess = 0;
  // Reading one more character skips white space and has to fail, so " 12 " gives 12, while "12h"
  // and "1.5" give none. A number too large for 64 bits fails at the first read.
  if (!(stream >> number) || stream >> excess) return std::nullopt;
  return number;
}

}  // namespace

Notification::Parameter::Parameter(int id, std::string ticker, std::string title, std::string text,
                                   std::int64_t delayMilliseconds)
    : Parameter(id, std::move(ticker), std::move(title), std::move(text), 0, 0) {
  // Replaces the two zeros passed on above, so that both fields hold the same moment.
  when = time = CurrentTimeMillis() + delayMilliseconds;
}

Notification::Parameter::Parameter(int id, std::string ticker, std::string title, std::string text, std::int64_t when,
                                   std::int64_t time)
    : id(id), ticker(std::move(ticker)), title(std::move(title)), text(std::move(text)), when(when), time(time) {}

void Notification::Parameter::Init() {
  const std::optional<std::int64_t> units = ParseDelay(delay);
  std::int64_t moment = 0;
  // Both steps are checked for overflow, and the fields are written only after both succeed. A
  // delay of "2" in hours gives 2 * 3600000 = 7200000 milliseconds, to which the current time is
  // added.
  if (!units || __builtin_mul_overflow(*units, UnitMilliseconds[static_cast<int>(delayType)], &moment) ||
      __builtin_add_overflow(moment, CurrentTimeMillis(), &moment)) {
    return;
  }
  when = time = moment;
}

std::int64_t Notification::CurrentTimeMillis() { return engine::Time::UnixMilliseconds(); }

bool Notification::Use() {
  Notification* self = Instance();
  if (!self) return false;
  // A stored value wins over the member, which only serves while none is stored. Any stored number
  // other than 1 counts as off.
  self->use = platform::GetStore().GetInt(UseKey, self->use ? 1 : 0) == 1;
  return self->use;
}

void Notification::SetUse(bool on) {
  on ? SetNotification() : CancelNotification();
  platform::GetStore().SetInt(UseKey, on ? 1 : 0);
  platform::GetStore().Flush();
  if (Notification* self = Instance()) self->use = on;
}

void Notification::SetNotification() {
  Notification* self = Instance();
  if (!self) return;
  // Taken by reference, so the moments that Init works out stay in the list.
  for (Parameter& parameter : self->CountryList()) {
    parameter.Init();
    SetNotificationSchedule(parameter);
  }
}

void Notification::CancelNotification() {
  Notification* self = Instance();
  if (!self) return;
  CancelNotificationAll();
  for (const Parameter& parameter : self->CountryList()) CancelNotificationSchedule(parameter.id);
}

void Notification::SetNotificationSchedule(const Parameter& parameter) {
  SetNotificationSchedule(parameter.id, parameter.ticker, parameter.title, parameter.text, parameter.when,
                          parameter.time);
}

void Notification::SetNotificationSchedule(int id, const std::string& ticker, const std::string& title,
                                           const std::string& text, std::int64_t when, std::int64_t time) {
  Call("setNotificationSchedule", {id, ticker, title, text, when, time});
}

void Notification::SetNotificationSchedule(int id, const std::string& ticker, const std::string& title,
                                           const std::string& text, std::int64_t delayMilliseconds) {
  // The temporary Parameter turns the delay into a moment, because the Java method is given
  // moments.
  SetNotificationSchedule(Parameter(id, ticker, title, text, delayMilliseconds));
}

void Notification::CancelNotificationAll() { Call("cancelNotificationAll"); }
void Notification::CancelNotificationSchedule(int id) { Call("cancelNotificationSchedule", {id}); }
void Notification::CancelNotification(int id) { Call("cancelNotification", {id}); }

void Notification::OnStart() {
  // Use also brings the member up to date with the store.
  if (Use()) CancelNotification();
}

void Notification::OnPause(bool paused) {
  // Cancelling comes before the switch is read, so a resume clears the list even when the switch
  // is off. When a quit follows a pause, the list is cancelled and scheduled again with new
  // moments.
  CancelNotification();
  if (Use() && paused) SetNotification();
}

void Notification::OnQuit() { OnPause(true); }

// Returns the list itself and not a copy, since SetNotification changes its entries.
std::vector<Notification::Parameter>& Notification::CountryList() {
  return ::Utility::CountryCode() == "JP" ? jpParameter : usParameter;
}

}  // namespace Zolv::Android
