/*
 * Reports events, purchases and page hits, then checks what the fake attribution, analytics and
 * HTTP services recorded. Events go through static functions, while page hits come from components
 * spawned into the scene and are sent as frames run. Analytics takes events only once the shared
 * flag FirebaseManager::IsInitialized is up, so the fixture lowers it and a test raises it itself.
 */
#include "online/measurement/adjust_manager.h"
#include "online/measurement/firebase_manager.h"
#include "online/measurement/google_analytics.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Analytics = FirebaseManager::Analytics;

class Measurement : public SceneTest {
 protected:
  Measurement() { FirebaseManager::IsInitialized = false; }
};

TEST_F(Measurement, AttributionTakesKnownEventsAtOnceAndAnalyticsAllOnceItIsReady) {
  // Goes out before the flag is up and doesn't turn up in the analytics list below: there the
  // event is dropped, not queued until later.
  Analytics::SendEvent("tap_start", true);
  FirebaseManager::IsInitialized = true;
  Analytics::SendEvent("start_tsumego3_stage6", true);
  Analytics::SendEvent("start_tsumego3_stage200", true);
  Analytics::SendEvent("tap_rematch", false);
  AdjustManager::SendOpenEvent();
  AdjustManager::Purchase(1.99, "order-1", "EUR");
  services.attribution.enabled = false;
  Analytics::SendEvent("first_open", true);

  EXPECT_THAT(services.attribution.tokens, ElementsAre("qz57pe", "qz27ma"));
  EXPECT_THAT(services.analytics.events,
              ElementsAre("start_tsumego3_stage6", "start_tsumego3_stage200", "tap_rematch", "first_open"));
}

TEST_F(Measurement, AParameterKeepsItsTypeAndAnInvalidCallSendsNothing) {
  FirebaseManager::IsInitialized = true;
  Analytics::SendEvent(" ", "level", 1);
  Analytics::SendEvent("won", " ", 1);
  // A bool is refused rather than sent as the number 1.
  Analytics::SendEvent("won", "level", true);
  EXPECT_THAT(services.analytics.events, IsEmpty());

  // An empty value is sent as the int 0. The float can be compared with 0.5 because that number is
  // exact in either precision.
  const std::pair<std::any, Analytics::Parameter::Value> cases[] = {
      {{}, 0}, {7, 7}, {std::int64_t{7}, std::int64_t{7}}, {0.5f, 0.5}, {"high", "high"}, {std::string("low"), "low"}};
  for (const auto& [given, sent] : cases) {
    Analytics::SendEvent("won", "level", given);
    EXPECT_THAT(services.analytics.lastParameters, ElementsAre(Analytics::Parameter{"level", sent}));
  }
}

TEST_F(Measurement, HitsNeedASenderAndEscapeWhatTheyCarry) {
  ZV::GoogleAnalytics::LogScreen("Lost");
  EXPECT_THAT(services.http.Sent(), IsEmpty());

  Spawn<ZV::GoogleAnalyticsScreen>().title = "Help & more";
  Spawn<ZV::GoogleAnalytics>();
  auto& event = Spawn<ZV::GoogleAnalyticsEvent>();
  Frames();
  EXPECT_EQ(services.http.Last().url,
            "https://server.test/collect?v=1&ul=English&t=appview&sr=450x800&an=Tessik&a=448166238&tid=tessik-desktop"
            "&aid=com.zolvane.tessik&cid=test-device&_u=.sB&av=1.0.0&_v=ma1b3&cd=Help%20%26%20more&qt=2500&z=185");

  // A hit that can't be delivered is still released, and the final count of 2 shows that it isn't
  // tried again.
  services.http.Answer("&t=event&", ScriptedHttp::Unreachable());
  event.OnClick();
  Frames();
  EXPECT_THAT(services.http.Last().url, EndsWith("&_v=ma1b3&ec=Click&ea=&qt=2500&z=185"));
  EXPECT_TRUE(services.http.Last().released);
  EXPECT_EQ(services.http.Sent().size(), 2);
}

}  // namespace
