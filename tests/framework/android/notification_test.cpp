/*
 * Checks when notifications are handed to Java and how their delays are worked out. The component
 * cancels as it starts and on coming back, and schedules when the game pauses or finishes,
 * choosing one of two lists by country. The fixture fills both lists before the first frame, so
 * that the start step already finds them.
 */
#include "framework/android/notification.h"

#include "framework/android/bridge_test.h"

namespace Zolv::Android {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Parameter = Notification::Parameter;

class NotificationTest : public BridgeTest {
 protected:
  NotificationTest() {
    Notification::Instance()->jpParameter = {Parameter(1, "", "五目", "", 0)};
    Notification::Instance()->usParameter = {Parameter(2, "Ticker", "Title", "Text", 5, 6)};
    Frames();
  }

  // Initialised before the constructor's body runs, which relies on the component being there for
  // Instance().
  RecordingJavaClass& java = Connect<Notification>();
};

constexpr const char* CancelAll = "cancelNotificationAll()";
constexpr const char* Cancel = "cancelNotificationSchedule(2)";
constexpr const char* Schedule = R"(setNotificationSchedule(2, "Ticker", "Title", "Text", 5L, 6L))";

TEST_F(NotificationTest, NotificationsArePendingOnlyWhileTheGameIsAway) {
  EXPECT_THAT(java.TakeCalls(), ElementsAre(CancelAll, Cancel));
  Pause();
  // Cancelling comes first, so a notification that is still pending is not scheduled twice.
  EXPECT_THAT(java.TakeCalls(), ElementsAre(CancelAll, Cancel, Schedule));
  Resume();
  EXPECT_THAT(java.TakeCalls(), ElementsAre(CancelAll, Cancel));
  engine::Engine::Get().Finish();
  EXPECT_THAT(java.TakeCalls(), ElementsAre(CancelAll, Cancel, Schedule));
}

TEST_F(NotificationTest, SwitchedOffItOnlyCancels) {
  Notification::SetUse(false);
  EXPECT_EQ(services.store.GetInt("Notification.UseKey", -1), 0);
  // The setting is written out at once, so it survives if the game is ended abruptly.
  EXPECT_FALSE(services.store.HasUnflushedChanges());
  java.calls.clear();
  Pause();
  EXPECT_THAT(java.TakeCalls(), ElementsAre(CancelAll, Cancel));
}

TEST_F(NotificationTest, OnlyAnUpperCaseJPChoosesTheJapaneseList) {
  java.calls.clear();
  for (const char* country : {"JP", "jp"}) {
    services.SetCountry(country);
    Notification::SetNotification();
  }
  EXPECT_THAT(java.TakeCalls(), ElementsAre(StartsWith("setNotificationSchedule(1,"), Schedule));
}

TEST_F(NotificationTest, ADelayCountsFromTheMomentOfScheduling) {
  using enum Parameter::DelayType;
  constexpr std::int64_t Unchanged = 7;
  // Two days are 2 x 86,400,000 ms, and a month counts as 30 days. Spaces and a sign are accepted;
  // text that is no number, or a result too large for 64 bits, leaves the moment as it was.
  const std::tuple<const char*, Parameter::DelayType, std::int64_t> cases[] = {
      {"2", Day, 172'800'000},
      {" +3 ", Minute, 180'000},
      {"-1", Hour, -3'600'000},
      {"1", Month, 2'592'000'000},
      {"soon", Day, Unchanged},
      {"+-1", Day, Unchanged},
      {"9223372036854775807", Week, Unchanged},
  };
  for (const auto& [delay, unit, ahead] : cases) {
    Parameter parameter(0, "", "", "", Unchanged);
    parameter.delay = delay;
    parameter.delayType = unit;
    parameter.Init();
    // The unchanged rows fit the same comparison because CurrentTimeMillis() stands at 0 here: 7 -
    // 0 = 7.
    EXPECT_EQ(parameter.when - Notification::CurrentTimeMillis(), ahead) << delay;
    EXPECT_EQ(parameter.time, parameter.when);
  }
}

}  // namespace
}  // namespace Zolv::Android
