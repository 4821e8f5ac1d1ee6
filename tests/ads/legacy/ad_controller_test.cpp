/*
 * Tests the controller that fills one ad slot: it draws a network from the table, drives that
 * network's Java class and passes the results to listeners. Calls to the plugin are read back from
 * a recording class, and its answers come in through PluginSays as messages that carry the
 * controller's id. A typical test starts the manager, adds a plugin, places a controller, picks
 * the winner with GiveTo and then plays. What the listeners hear is collected in heard, in order.
 */
#include "ads/legacy/legacy_ads_test.h"
#include "framework/localize/localize_manager.h"
#include "support/captured_log.h"

namespace {

using namespace Zolv::Android::Ad;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class LegacyAdController : public LegacyAdsTest {
 protected:
  // The language is static and one test switches it to Japanese, so each test sets it again.
  LegacyAdController() { LocalizeManager::NowLanguage = LocalizeManager::LANGUAGE::ENGLISH; }

  template <class Controller = AdController>
  Controller& Place(AdType type) {
    auto& controller = Spawn<Controller>();
    // The same slot for each ad type, so the one row that GiveTo writes governs them all.
    controller.adSetting = Zolv::AdSetting::BannerMediation;
    controller.adType = type;
    return controller;
  }

  // Gives the slot to one network, or with 0 to none.
  static void GiveTo(int network) {
    AdManager::Row row{1, 1, {}, {"https://more.test"}};
    // A share of 100 wins each draw; without it the row has no shares and no network is drawn.
    if (network > 0) row.states[network] = 100;
    AdManager::AdTable = Zolv::AdTable{.adList = {row}};
  }

  RecordingJavaClass& Plugin(const std::string& name) { return services.AddJavaClass("com.zolvane.ad." + name); }
  static void PluginSays(const char* answer, const std::string& id) { engine::SendMessage("Ads", answer, id); }

  AdController::Result Note(const std::string& name) {
    return [this, name](bool result) { heard.push_back(name + (result ? " yes" : " no")); };
  }
  void PlayAndListen(AdController& controller, bool show = true) {
    // A test may play several times, and each check is to see the latest play alone.
    heard.clear();
    controller.Play(true, show, {Note("judge"), Note("load"), Note("show"), Note("close")}, Note("finally"));
  }

  std::vector<std::string> heard;
};

TEST_F(LegacyAdController, EachNumberLoadsItsNetworksClassWithItsIdentifiers) {
  AdInfomation& info = StartManager("").adInfomation;
  info.mediation = {{"mb"}, {"mi"}};
  info.adMob.interstitial.adUnitId = "ai";
  info.adMob.dialog.adUnitId = "ad";
  // Nend gets both values in one string, number first: {"c", 3} is expected as "3_c".
  info.nend = {{"b", 1}, {"i", 2}, {"c", 3}, {"d", 4}};
  info.aster.icon.mediaCode = "as";
  info.directTap.icon.appCode = "dt";
  info.inMobi.banner.appId = "im";

  using Classes = std::vector<std::pair<std::string, std::string>>;
  // The position of a class in its list is its network's number, counted from 1. The middle text
  // holds the arguments that this ad type passes between the id and the extras.
  const std::tuple<AdType, std::string, Classes> types[]{
      {AdType::Icon,
       "0, 0, 0, 0, ",
       {{"NendIcon", "3_c"}, {"AsterIcon", "as"}, {"GameFeatIcon", "30"}, {"DirectTapIcon", "dt"}}},
      {AdType::Banner,
       "0, 0, 0, 0, ",
       {{"MediationBunnerManager", "mb"}, {"NendBanner", "1_b"}, {"InMobiBanner", "im"}}},
      {AdType::Interstitial,
       "true, true, 0.500000f, 5.000000f, ",
       {{"AdMobInterstitial", "ai"},
        {"GameFeatInterstitial", ""},
        {"NendInterstitial", "2_i"},
        {"ZolvaneInterstitial", "https://more.test"},
        {},
        {"MediationInterstitialManager", "mi"}}},
      {AdType::Dialog, "", {{"AdMobDialog", "ad_1"}, {"NendDialog", "4_d"}}},
  };
  for (const auto& [type, middle, classes] : types) {
    for (int network = 0; const auto& [name, extras] : classes) {
      GiveTo(++network);
      // Interstitial number 5 has no plugin class. Its empty entry keeps
      // MediationInterstitialManager at number 6.
      if (name.empty()) continue;
      RecordingJavaClass& plugin = Plugin(name);
      AdController& controller = Place(type);
      PlayAndListen(controller);
      EXPECT_THAT(plugin.TakeCalls(),
                  ElementsAre(fmt::format(R"(load("Ads", "{}", {}"{}"))", controller.Id(), middle, extras)));
      EXPECT_THAT(name, StartsWith(std::string(ToString(controller.SelectedCompany()))));
    }
  }
}

TEST_F(LegacyAdController, ABannerWaitsForTheTableCoversItsTargetAndClosesWhenHidden) {
  RecordingJavaClass& plugin = Plugin("NendBanner");
  AdController& banner = Place(AdType::Banner);
  banner.load = banner.show = true;
  banner.camera = Spawn<engine::Camera>();
  banner.target = engine::Object::Create("Target");
  banner.target->localPosition = {10, -300, 0};
  banner.target->localScale = {101, 80, 1};
  Frames(2);
  // Without a table, neither the load flag nor a direct Load may reach the plugin. The load
  // happens once StartManager brings the table.
  banner.Load();
  EXPECT_THAT(plugin.calls, IsEmpty());

  StartManager(R"({"id":1,"active":1,"state02":100})");
  // The numbers are the target's edges on the screen: 184 to 285 is its width of 101, and 660 to
  // 740 its height of 80. Y grows downwards here, so a target at -300 lies low on the screen.
  EXPECT_THAT(plugin.TakeCalls(),
              ElementsAre(fmt::format(R"(load("Ads", "{}", 184, 660, 285, 740, "0_"))", banner.Id())));
  // An answer is matched by its id, so one meant for another controller must change nothing.
  PluginSays("OnLoadSuccess", "someone else's");
  EXPECT_FALSE(banner.IsLoaded());
  PluginSays("OnLoadSuccess", banner.Id());
  banner.Owner().SetActive(false);
  EXPECT_THAT(plugin.TakeCalls(), ElementsAre("show()", "close()"));
  EXPECT_FALSE(banner.IsLoaded());
}

TEST_F(LegacyAdController, AnInterstitialIsShownByThePluginAndGivesOneFinalResult) {
  StartManager(R"({"id":1,"active":1,"state01":100})");
  RecordingJavaClass& plugin = Plugin("AdMobInterstitial");
  AdController& controller = Place(AdType::Interstitial);
  controller.showLaterLoad = true;
  PlayAndListen(controller);
  plugin.TakeCalls();

  Debug::SetIsDebugBuild(true);
  const CapturedLog log;
  const std::string id = controller.Id();
  for (const char* answer : {"OnLoadSuccess", "OnShowSuccess", "OnCloseFailure"}) PluginSays(answer, id);
  // The setting is static, so it is taken back before the checks.
  Debug::SetIsDebugBuild({});
  // The final result comes with the successful show, and the failed close does not repeat it. The
  // last "judge yes" already belongs to the next play, which showLaterLoad starts after the close.
  EXPECT_THAT(heard, ElementsAre("judge yes", "load yes", "show yes", "finally yes", "close no", "judge yes"));
  EXPECT_THAT(log.lines, Contains("Interstitial : AdMob : OnShowSuccess"));
  // The new play has a new id, so late answers for the old ad no longer match.
  EXPECT_NE(controller.Id(), id);

  controller.Show({}, false, 1, 2);
  // The first ad needed no show call, because the plugin shows an interstitial itself. The close
  // and the load belong to the reload; only the last call comes from Show.
  EXPECT_THAT(plugin.TakeCalls(), ElementsAre("close()", StartsWith("load("), "show(false, 1.000000f, 2.000000f)"));
}

TEST_F(LegacyAdController, EveryWayOfFailingEndsThePlayOnce) {
  StartManager("");
  Plugin("NendIcon").failing = {"load"};
  // For an icon each way of failing gives one "finally no". "load no" is heard only where no
  // plugin was tried: when no network was drawn, or its number is unknown.
  const std::tuple<AdType, int, std::vector<std::string>> cases[]{
      {AdType::Icon, 0, {"judge no", "finally no", "load no"}},
      {AdType::Icon, 5, {"judge yes", "load no", "finally no"}},  // No such network.
      {AdType::Icon, 1, {"judge yes", "finally no"}},             // The call fails.
      {AdType::Icon, 2, {"judge yes", "finally no"}},             // The class is missing.
      {AdType::Rectangle, 1, {"judge yes"}},
  };
  for (const auto& [type, network, expected] : cases) {
    GiveTo(network);
    PlayAndListen(Place(type));
    EXPECT_EQ(heard, expected) << network;
  }
  // With nothing loaded, Show answers its own callback with a failure.
  Place(AdType::Banner).Show(Note("empty show"));
  EXPECT_EQ(heard.back(), "empty show no");
}

TEST_F(LegacyAdController, AFinalResultMayStartTheNextPlay) {
  StartManager("");
  GiveTo(1);
  RecordingJavaClass& plugin = Plugin("NendIcon");
  // The class cannot be constructed at first, so the first play fails and gives its final result
  // from within Play.
  plugin.constructible = false;
  AdController& controller = Place(AdType::Icon);
  // The next play starts on the same controller while the first is still ending. Whatever the
  // first does after this callback must not wipe out the second's listeners or id.
  controller.Play(true, true, {}, [&](bool) {
    plugin.constructible = true;
    PlayAndListen(controller);
  });
  for (const char* answer : {"OnLoadSuccess", "OnShowSuccess"}) PluginSays(answer, controller.Id());
  EXPECT_THAT(heard, ElementsAre("judge yes", "load yes", "show yes", "finally yes"));
}

TEST_F(LegacyAdController, AnAdThatEndsAtOnceReloadsInALaterStepInsteadOfRecursing) {
  // Number 5 needs no plugin for an interstitial, so the whole play is over within the call.
  StartManager(R"({"id":1,"active":1,"state05":100})");
  AdController& controller = Place(AdType::Interstitial);
  controller.showLaterLoad = true;
  PlayAndListen(controller);
  // Only one round so far. Each close starts the next play, which would recurse without end if it
  // happened in the same call.
  EXPECT_THAT(heard, ElementsAre("judge yes", "load yes", "show yes", "finally yes", "close yes"));
  Frames();
  // One more frame brings exactly one more round.
  EXPECT_EQ(std::ranges::count(heard, "close yes"), 2);
}

TEST_F(LegacyAdController, OfflineTheBackKeyShowsThePlainDialogWithTheSavedRowsLabels) {
  // Id 1, active, five shares, then five strings: a link, "More", nothing, "Stay", nothing. "More"
  // and "Stay" replace the neutral and negative labels set below, while the positive button keeps
  // its own "Yes".
  services.store.SetString(AdManager::OldAdTableKey, "1,1,100,0,0,0,0,https://more.test,More,,Stay,");
  StartManager(ScriptedHttp::Unreachable());
  RecordingJavaClass& plugin = Plugin("AdDialogNormal");
  AdController& dialog = Place(AdType::Dialog);
  dialog.load = dialog.openUrl = dialog.applicationQuit = true;
  using Button = AdController::AlertDialog::Button;
  dialog.alertDialogEnglish = {.title = "Quit?",
                               .positiveButton = Button{"Yes", dialog.Owner(), "Positive", "p"},
                               .neutralButton = Button{"?", dialog.Owner(), "Neutral"},
                               .negativeButton = Button{"No"}};
  dialog.alertDialogJapanese = {.message = "終了", .negativeButton = Button{"いいえ"}};
  Frames(2);

  Press(engine::KeyCode::Escape);
  // In Japanese the dialog shows its own texts and not the saved labels; buttons that are not set
  // are passed as empty strings.
  LocalizeManager::NowLanguage = LocalizeManager::LANGUAGE::JAPANESE;
  dialog.Show();
  // Each button is passed as four strings: label, receiving object, method and argument. The order
  // is positive, neutral, negative.
  EXPECT_THAT(plugin.TakeCalls(),
              ElementsAre(R"(show(17301543, "Quit?", "", "Yes", "Spawned", "Positive", "p", )"
                          R"("More", "Spawned", "Neutral", "", "Stay", "", "", ""))",
                          R"(show(17301543, "", "終了", "", "", "", "", "", "", "", "", "いいえ", "", "", ""))"));

  // Plays the plugin's part by sending the messages named in the call above. The neutral one opens
  // the saved row's link, and the positive one quits.
  dialog.Owner().SendMessage("Neutral", std::string());
  EXPECT_THAT(services.links.opened, ElementsAre("https://more.test"));
  dialog.Owner().SendMessage("Positive", std::string());
  EXPECT_TRUE(engine::Engine::Get().IsQuitting());
}

TEST_F(LegacyAdController, TheCustomControllerActsOnlyWithARow) {
  StartManager("");
  RecordingJavaClass& plugin = Plugin("NendIcon");
  AdController& custom = Place<AdControllerCustom>(AdType::Icon);
  custom.load = true;
  custom.listeners.JudgeEvent = Note("judge");
  Frames(2);
  // With an empty table neither the load flag, a click nor a direct Play gets as far as the draw,
  // so no listener hears anything.
  custom.OnClick();
  custom.Play(Note("finally"));
  EXPECT_THAT(heard, IsEmpty());

  GiveTo(1);
  custom.OnClick();
  EXPECT_THAT(plugin.TakeCalls(), ElementsAre(StartsWith("load(")));
}

TEST_F(LegacyAdController, ControllersAreClosedAndRemovedByTheirSlot) {
  StartManager(R"({"id":1,"active":1,"state01":100}, {"id":5,"active":1,"state01":100})");
  RecordingJavaClass& plugin = Plugin("NendIcon");
  const engine::Ref<AdController> removed = Place(AdType::Icon), kept = Place(AdType::Icon), gone = Place(AdType::Icon);
  // Moves this controller to the slot of row 5, so that removing the other slot passes it by.
  kept->adSetting = Zolv::AdSetting::IconLeft;
  Frames();
  // One controller is handed in twice, yet the list below holds it once.
  for (AdController* each : {removed, kept, gone, removed}) AdController::AddAdControllerList(each);
  for (AdController* each : {removed, kept, gone}) PlayAndListen(*each);
  gone->Owner().DestroyNow();
  EXPECT_THAT(AdController::AdControllerList.Living(), ElementsAre(removed.Get(), kept.Get()));
  // Drops the calls made so far, so that the single close() below can only come from RemoveAd.
  plugin.TakeCalls();

  AdController::RemoveAd(Zolv::AdSetting::BannerMediation);
  Frames();
  EXPECT_FALSE(removed);
  EXPECT_THAT(plugin.TakeCalls(), ElementsAre("close()"));
  AdManager::CloseAll();
  // CloseAll reaches the remaining controller, whose empty id shows that it has no play any more.
  EXPECT_EQ(kept->Id(), "");
}

}  // namespace
