#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/android/android_base.h"

namespace Zolv {

enum class CountryCode { JP, US };

}  // namespace Zolv

namespace Zolv::Android {

// Keeps local notifications pending while the game is in the background or closed, and only then.
class Notification : public AndroidBase<Notification> {
 public:
  static constexpr std::string_view UseKey = "Notification.UseKey";

  // Moments are milliseconds since 1970 in UTC.
  struct Parameter {
    enum class DelayType { Second, Minute, Hour, Day, Week, Month, Year };

    Parameter(int id, std::string ticker, std::string title, std::string text, std::int64_t delayMilliseconds);
    Parameter(int id, std::string ticker, std::string title, std::string text, std::int64_t when, std::int64_t time);

    // Sets the moment to `delay` from now. A delay that is no number, or is out of all range, leaves it as it was.
    void Init();

    int id;
    std::string ticker;
    std::string title;
    std::string text;
    // Decimal, in units of delayType. A month has 30 days and a year 365.
    std::string delay;
    DelayType delayType = DelayType::Second;
    std::int64_t when;
    std::int64_t time;
  };

  // For the country code "JP" exactly, and for all others.
  std::vector<Parameter> jpParameter;
  std::vector<Parameter> usParameter;
  // The switch as last read or set; also its default while none is stored.
  bool use = true;

  std::string_view ClassName() const override { return "com.zolvane.notification.Notification"; }

  static std::int64_t CurrentTimeMillis();

  static bool Use();
  // Schedules or cancels the country's list, then stores the switch and flushes.
  static void SetUse(bool on);

  // The country's whole list.
  static void SetNotification();
  static void CancelNotification();

  static void SetNotificationSchedule(const Parameter& parameter);
  static void SetNotificationSchedule(int id, const std::string& ticker, const std::string& title,
                                      const std::string& text, std::int64_t when, std::int64_t time);
  static void SetNotificationSchedule(int id, const std::string& ticker, const std::string& title,
                                      const std::string& text, std::int64_t delayMilliseconds);
  static void CancelNotificationAll();
  static void CancelNotificationSchedule(int id);
  static void CancelNotification(int id);

 protected:
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  std::vector<Parameter>& CountryList();
};

}  // namespace Zolv::Android
