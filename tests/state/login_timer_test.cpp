/*
 * Checks what happens as days pass and the game is paused and resumed: the refill of hints, the
 * clearing of notifications, the first writing of server settings and the registration of theme
 * callbacks. The daily tests move a fake clock and send Pause and Resume, since the components act
 * at their start and on return.
 */
#include "state/daily/login_timer.h"

#include "engine/runtime/date_time.h"
#include "state/daily/notification_controller.h"
#include "state/global.h"
#include "state/server/server_key_get.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using Daily = SceneTest;

TEST_F(Daily, HintsComeBackOnlyOnALaterDay) {
  ServerKeyGet::ServerVideoCountLimitLife.Set(3);
  clock.SetUnixMilliseconds(engine::DateTime(2026, 12, 31, 12).ToUnixMilliseconds());
  Spawn<LoginTimer>();
  Frames(2);
  EXPECT_EQ(LoginTimer::LifeWatchLimit(), 0) << "the first day is not a new one";

  // The day is compared with the latest one seen. After 1 January, a clock set back to 30 December
  // gives nothing, and neither does the return to 1 January, because the step back did not lower
  // the remembered day. 2 January gives 3 again.
  const std::pair<engine::DateTime, int> returns[] = {{{2026, 12, 31, 23, 59}, 0},
                                                      {{2027, 1, 1, 0, 1}, 3},
                                                      {{2026, 12, 30}, 0},
                                                      {{2027, 1, 1, 9}, 0},
                                                      {{2027, 1, 2}, 3}};
  for (const auto& [time, hints] : returns) {
    // Emptied before each return, so that a 3 can only come from this one.
    LoginTimer::LifeWatchLimit.Set(0);
    Pause();
    clock.SetUnixMilliseconds(time.ToUnixMilliseconds());
    Resume();
    EXPECT_EQ(LoginTimer::LifeWatchLimit(), hints) << time.ToString();
  }
}

TEST_F(Daily, NotificationsAreClearedAtTheStartAndOnReturn) {
  RecordingJavaClass& plugin = services.AddJavaClass("com.zolvane.notification.Notification");
  Spawn<Zolv::Android::Notification>().SetEnabled(false);
  Spawn<NotificationController>();
  const auto cleared =
      ElementsAre("cancelNotificationAll()", "cancelNotificationSchedule(0)", "cancelNotificationSchedule(1)");
  Frames(2);
  EXPECT_THAT(plugin.TakeCalls(), cleared);
  Pause();
  Resume();
  // The same three calls in the same order, and no more, so the first three must have been taken
  // out of the record before.
  EXPECT_THAT(plugin.TakeCalls(), cleared);
}

TEST_F(Daily, TheStartingSettingsAreWrittenOnce) {
  ServerKeyGet::FirstCheck();
  // The keys are spelled out here, so a renamed one fails the test. Values under an old name would
  // no longer be found.
  EXPECT_EQ(services.store.GetInt("ServerCountInterstitialSaveNotJP"), 1);
  EXPECT_EQ(services.store.GetInt("ServerReviewSecoundCountSaveJP"), 5);
  EXPECT_EQ(services.store.GetString("ServerReviewSecondUpperURLSaveNotJP"), "market://details?id=com.zolvane.tessik");
  ServerKeyGet::ServerCountInterstitialNotJP.Set(5);
  ServerKeyGet::FirstCheck();
  // The second check finds the setting present and leaves the 5 alone, where the first had written
  // 1.
  EXPECT_EQ(ServerKeyGet::ServerCountInterstitialNotJP(), 5);
}

TEST(Global, ACallbackRegisteredTwiceHearsOfAThemeOnce) {
  const FakeServices services;
  // The callback shares ownership of the list, so the list lives for as long as a copy of the
  // callback does.
  const auto heard = std::make_shared<std::vector<Theme>>();
  const auto callback = std::make_shared<std::function<void(Theme)>>([=](Theme theme) { heard->push_back(theme); });
  Global::RegisterTheme(callback);
  Global::RegisterTheme(callback);
  Global::SetTheme(Theme::Red);
  EXPECT_THAT(*heard, ElementsAre(Theme::Red));
}

}  // namespace
