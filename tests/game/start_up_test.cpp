/*
 * Checks the way from the boot scene to the title and what hangs on it: login, analytics, remote
 * configuration, the choice of ad placements and the app-open ad. Recorders and scripted services
 * take the place of the platform's and must be installed in the launch preparation, before the
 * start uses them. Faulty services and stored data must not keep the title from opening. The later
 * tests cover what stays active in other scenes, such as the loading overlay and the back key.
 */
#include "ads/ad_manager.h"
#include "app/start/ad_placements.h"
#include "app/start/main_manager.h"
#include "game/game_test.h"
#include "online/measurement/adjust_manager.h"
#include "online/measurement/firebase_manager.h"
#include "state/daily/login_timer.h"
#include "state/save_data.h"
#include "ui/kit.h"
#include "ui/transition/scene_changer.h"

namespace {

using testing::ElementsAre;
using Zolv::WebService::Master;

constexpr double Hour = 3600;

class StartUp : public Game {
 protected:
  // The recorders go in before the test's own preparation, which can therefore still replace them.
  void LaunchRecording(const Story& prepare = {}) {
    Launch([&] {
      platform::GetServices().analytics = analytics;
      platform::GetServices().attribution = attribution;
      if (prepare) prepare();
    });
  }

  // The chosen rows' percentages, which tell them apart.
  static std::optional<std::vector<int>> Choose(Zolv::Rows<Master::Data> rows) {
    Master master;
    master.data = std::move(rows);
    const auto table =
        app::ChooseAdPlacements(master, "1.10.0", [](const std::string& condition) { return condition != "no"; });
    if (!table) return std::nullopt;
    std::vector<int> percentages;
    for (const auto& row : *table->AdInfoes) percentages.push_back(row->percent);
    return percentages;
  }
  static Master::Data Row(int spot, int percent, const char* version, const char* language = "") {
    return {1, 1, spot, 0, percent, 0, language, version};
  }

  const std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  const std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
};

TEST_F(StartUp, TheLoginStartsAnalyticsAndFetchesTheRemoteConfiguration) {
  analytics->remoteValues["tessik_show_app_open_ad"] = 30;
  LaunchRecording();
  EXPECT_THAT(attribution->tokens, ElementsAre(AdjustManager::EventTokens().at("first_open")));
  EXPECT_THAT(analytics->events, ElementsAre("login"));
  EXPECT_EQ(analytics->userId, MainManager::GenerateIdKey());
  EXPECT_EQ(analytics->userProperties["sign_up_method"], "Google");
  EXPECT_EQ(SaveData::AppOpenAdPercetage(), 30);
  EXPECT_TRUE(FirebaseManager::IsInitialized);
}

TEST_F(StartUp, AReturnWithinTheWindowIsReportedOnce) {
  // The hours count from the previous start, as each run moves the same clock on. A return after
  // 7.9 hours is too early and one after 32.1 too late, while 31.9 is reported. The 8.1 at the end
  // is not, because the report has been made.
  const auto startAfter = [&](double hours, bool reported) {
    EarlierRun([&] {
      clock.Advance(hours * Hour);
      LaunchRecording();
      EXPECT_EQ(std::ranges::count(analytics->events, "Login_8_24"), reported ? 1 : 0) << hours;
    });
  };
  startAfter(0, false);
  startAfter(7.9, false);
  startAfter(32.1, false);
  startAfter(31.9, true);
  startAfter(8.1, false);
}

TEST_F(StartUp, AFirstStartTimeThatDoesNotParseCountsAsAbsent) {
  const StoredString firstTime("Login_8_24.FirstTime");
  // The stored text is no date the program can read, so the start writes the current time over it.
  Launch([&] { firstTime.Set("14. März"); });
  EXPECT_EQ(engine::DateTime::Parse(firstTime())->Date(), engine::DateTime::Today());
}

TEST_F(StartUp, TheTitleOpensWhateverFails) {
  const auto faults = FaultsOf([&] {
    Launch([] {
      platform::GetServices().analytics = nullptr;
      platform::GetServices().ads = nullptr;
      // At 100 the start always wants to show an ad, here with no ad service to ask.
      SaveData::AppOpenAdPercetage.Set(100);
      platform::GetStore().SetString(ZolvFramework::Ad::AdManager::CacheKey, "damaged");
    });
  });
  EXPECT_FALSE(faults.empty());
  EXPECT_EQ(http->Sent("user/login").size(), 1) << "the steps after a failed one still run";
  EXPECT_EQ(http->Sent("loadMaster").size(), 0);
}

TEST_F(StartUp, TheTitleWaitsForAForcedAd) {
  const auto ads = std::make_shared<ScriptedAds>();
  ads->appOpen.showing = ScriptedAds::Showing::StaysOpen;
  // Boot is used instead of Launch because the title cannot be reached while the ad is open.
  Boot([&] {
    platform::GetServices().ads = ads;
    SaveData::AppOpenAdPercetage.Set(100);
  });
  Wait(10);
  // An assertion that ends the test, since closing the ad makes no sense if it was never shown.
  ASSERT_EQ(ads->appOpen.shows, 1);
  EXPECT_EQ(engine::Scenes::ActiveName(), "Boot");
  ads->appOpen.Close();
  WaitForScene("Title");
}

TEST_F(StartUp, EachPlacementTakesItsLatestRowThatApplies) {
  using Percentages = std::vector<int>;
  EXPECT_EQ(Choose({Row(1, 1, "1.9.0"), Row(0, 2, "1.0"), Row(1, 3, "1.10.0"), Row(0, 4, "1.0"), Row(2, 5, ""),
                    Row(1, 6, "1.10.0.0"), Row(0, 7, "1.5", "no")}),
            (Percentages{3, 2}));
  EXPECT_EQ(Choose({}), Percentages());
  // One bad version rejects the whole table. The cases are a single part, a part that is no
  // number, a negative one, an empty one, a fifth part, and a number too large for 32 bits.
  for (const char* version : {"1", "1.x", "1.-1", "1..2", "1.2.3.4.5", "1.99999999999"}) {
    EXPECT_EQ(Choose({Row(0, 1, version)}), std::nullopt) << version;
  }
  EXPECT_EQ(Choose({Master::Data{.platform = 1}}), std::nullopt);
}

TEST_F(StartUp, LanguageConditions) {
  // Case does not matter, and ! excludes a language. A satisfied exclusion is not enough by
  // itself: "!japanese,english" fails for French. An empty condition lets everyone through, but
  // the empty part after a trailing comma matches nobody.
  const std::tuple<const char*, const char*, bool> cases[] = {{"", "French", true},
                                                              {"japanese", "Japanese", true},
                                                              {"!Japanese", "Japanese", false},
                                                              {"!japanese", "English", true},
                                                              {"english,japanese", "French", false},
                                                              {"!japanese,!korean", "French", true},
                                                              {"!japanese,english", "French", false},
                                                              {"!japanese,english", "English", true},
                                                              {"!japanese,", "French", false}};
  for (const auto& [condition, language, passes] : cases) {
    EXPECT_EQ(MainManager().JudgeLanguage(language, condition), passes) << condition << " for " << language;
  }
}

TEST_F(StartUp, TheLoadingOverlaySpinsAndTakesTapsInAnyScene) {
  Launch();
  engine::Object& button = ui::Button(ui::Screen("Over"), "Press", "Press").object;
  MainManager::loading = true;
  Frames();
  EXPECT_FALSE(CanTap(button));
  const float angle = Get("Spinner").EulerAngles().z;
  Frames(4);
  // Four frames turn the spinner by 30 degrees, or 7.5 a frame.
  EXPECT_FLOAT_EQ(Get("Spinner").EulerAngles().z, angle + 30);
  MainManager::loading = false;
  Frames();
  EXPECT_TRUE(CanTap(button));
}

TEST_F(StartUp, AwayFromTheTitleTheBackKeyAsksWhetherToQuit) {
  Launch();
  Press(engine::KeyCode::Escape);
  Wait(1.5);
  EXPECT_FALSE(IsShown("AlertDialog"));

  Open("PlayConfig");
  Press(engine::KeyCode::Escape);
  WaitFor("AlertDialog");
  // Gives the dialog time to finish opening before the key is pressed again.
  Wait(1.5);
  Press(engine::KeyCode::Escape);
  Wait(1.5);
  EXPECT_FALSE(IsShown("AlertDialog")) << "the key that closes the question must not ask it again";
  EXPECT_FALSE(engine::Engine::Get().IsQuitting());

  Press(engine::KeyCode::Escape);
  Tap("AlertDialog/PositiveButton");
  WaitUntil([] { return engine::Engine::Get().IsQuitting(); });
}

TEST_F(StartUp, TheTitlesButtonsAreReported) {
  // The 4 stored here comes back as int03 in the form below. The form is compared as one string,
  // so the order of its fields counts too.
  LaunchRecording([] { SceneChanger::tap_reset.Set(4); });
  Tap("RecordButton");
  WaitForScene("Record");
  EXPECT_EQ(platform::EncodeForm(*http->Last("updateTblKifu").form),
            "string01=" + MainManager::GenerateIdKey() + "&int01=0&int02=1&int03=4");
  Open("Title");
  Tap("PlayButton");
  EXPECT_EQ(analytics->events.back(), "tap_start");
}

TEST_F(StartUp, TheNextDayBringsTheHintsBack) {
  Launch();
  LoginTimer::LifeWatchLimit.Set(0);
  Pause();
  // The day passes while the program is paused, so it is the return and not a new start that
  // refills the hints to 10.
  clock.Advance(24 * Hour);
  Resume();
  EXPECT_EQ(LoginTimer::LifeWatchLimit(), 10);
}

}  // namespace
