/*
 * Drives the older ad controllers from the server's table to the closed ad. Place launches the app
 * and puts one controller on the title for a story to set up, while the stories about the start
 * use the two interstitials that MainManager holds. The table is requested at the start and kept
 * in the store, so an answer or a failure has to be scripted on `http` before the launch.
 */
#include "ads/legacy/ad_controller.h"
#include "app/start/main_manager.h"
#include "game/game_test.h"

namespace {

using namespace Zolv::Android::Ad;
using testing::ElementsAre;
using testing::StartsWith;

// The local server's table as it is kept: nine slots, each wholly given to the first network.
std::string ServedTable() {
  // The first entry reads "1,1,100,0,0,0,0,,,,,", and a comma goes before each later one. The
  // stories compare this with the stored text as a whole, so every comma counts.
  std::string text;
  for (int id = 1; id <= 9; ++id) text += (id == 1 ? "" : ",") + std::to_string(id) + ",1,100,0,0,0,0,,,,,";
  return text;
}

// Beside the start's two interstitials, which nothing asks for, no screen of the game has a legacy controller. So
// these stories put one on the title.
class LegacyAds : public Game {
 protected:
  // Launches the app itself, so a story calls it once and scripts the server first. No frame runs
  // before it returns, which leaves the caller time to set the remaining fields.
  AdController& Place(Zolv::AdSetting slot, AdType type) {
    Launch();
    auto& controller = engine::Object::Create("Slot").Add<AdController>();
    controller.adSetting = slot;
    controller.adType = type;
    return controller;
  }
};

TEST_F(LegacyAds, AnInterstitialGoesFromTheTableToTheClosedAd) {
  AdController& controller = Place(Zolv::AdSetting::ReslutInterstitial, AdType::Interstitial);
  std::vector<std::string> heard;
  const auto note = [&](std::string step) {
    // Writes down the step, or "not " and the step when told false. `step` is copied because the
    // listener outlives this call; `heard` is shared by all of them.
    return [&, step](bool ok) { heard.push_back(ok ? step : "not " + step); };
  };
  controller.whenEnabled = false;
  controller.Play(true, true, {note("drawn"), note("loaded"), note("shown"), note("closed")}, note("done"));

  WaitFor("InterstitialCard");
  Tap("InterstitialCard/ContinueButton");
  Frames(3);
  EXPECT_FALSE(IsShown("InterstitialCard"));
  // Play is done once the ad is shown, so "done" comes before "closed".
  EXPECT_THAT(heard, ElementsAre("drawn", "loaded", "shown", "done", "closed"));

  // The closed ad is used up and no other has been loaded, so this showing must fail.
  controller.Show();
  Frames(2);
  EXPECT_EQ(heard.back(), "not shown");

  // One that is closed while it loads never appears.
  controller.Load();
  controller.Close();
  Wait(1);
  EXPECT_FALSE(IsShown("InterstitialCard"));
}

TEST_F(LegacyAds, TheStartAsksForTheTableOnceAndKeepsItButShowsNothingUnasked) {
  Launch();
  const auto requests = http->Sent("/Tessik/ad/loadAdTable");
  ASSERT_EQ(requests.size(), 1);
  // The form must hold this one field and nothing else.
  EXPECT_EQ(platform::EncodeForm(*requests[0]->form), "a=a");
  EXPECT_TRUE(AdManager::IsConnect);
  EXPECT_EQ(platform::GetStore().GetString(AdManager::OldAdTableKey), ServedTable());

  // Neither time nor a return to the title may bring an ad, or even load one.
  Wait(10);
  Open("PlayConfig");
  Open("Title");
  Wait(10);
  EXPECT_FALSE(IsShown("InterstitialCard"));
  ASSERT_NE(MainManager::GetInterstitial(), nullptr);
  ASSERT_NE(MainManager::GetInterstitialStage(), nullptr);
  EXPECT_FALSE(MainManager::GetInterstitial()->IsLoaded());
  EXPECT_FALSE(MainManager::GetInterstitialStage()->IsLoaded());

  // Asked, the one after a game loads without showing, and shows when that is asked too.
  AdController& controller = *MainManager::GetInterstitial();
  MainManager::LoadInterstitial();
  WaitUntil([&] { return controller.IsLoaded(); });
  Wait(1);
  EXPECT_FALSE(IsShown("InterstitialCard"));
  // Each of the two holds its own ad: loading the one after a game gives the one after a puzzle
  // nothing to show.
  MainManager::ShowInterstitialStage({});
  Frames(3);
  EXPECT_FALSE(IsShown("InterstitialCard")) << "the one after a puzzle has nothing loaded";
  bool shown = false;
  MainManager::ShowInterstitial([&](bool result) { shown = result; });
  WaitUntil([&] { return shown; });
  EXPECT_TRUE(IsShown("InterstitialCard"));
  Tap("InterstitialCard/ContinueButton");
  Frames(3);
  EXPECT_FALSE(IsShown("InterstitialCard"));
  EXPECT_EQ(http->Sent("/Tessik/ad/loadAdTable").size(), 1) << "the table is asked for once in a process";
}

TEST_F(LegacyAds, AStartWithoutTheServerFallsBackOnTheKeptTable) {
  // Leaves the table in the data folder, which the second start shares.
  EarlierRun([&] { Launch(); });
  // Set before the launch, so that the start's own request for the table fails as well.
  http->Answer("", ScriptedHttp::Unreachable());
  Launch();
  EXPECT_EQ(http->Sent("/Tessik/ad/loadAdTable").size(), 1);
  EXPECT_FALSE(AdManager::IsConnect);
  EXPECT_EQ(platform::GetStore().GetString(AdManager::OldAdTableKey), ServedTable());

  ASSERT_NE(MainManager::GetInterstitialStage(), nullptr);
  bool shown = false;
  // The kept table has to be enough to load and show an ad.
  MainManager::LoadInterstitialStage();
  WaitUntil([] { return MainManager::GetInterstitialStage()->IsLoaded(); });
  MainManager::ShowInterstitialStage([&](bool result) { shown = result; });
  WaitUntil([&] { return shown; });
  EXPECT_TRUE(IsShown("InterstitialCard"));
}

TEST_F(LegacyAds, ABannerCoversItsTargetUntilTheSceneIsLeft) {
  AdController& banner = Place(Zolv::AdSetting::BannerMediation, AdType::Banner);
  // With both set, the banner loads and appears without a call from the story.
  banner.load = banner.show = true;
  banner.camera = engine::Find<engine::Camera>();
  // The controller's own object serves as the target. Its position becomes the middle of the strip
  // and its scale the size, here 360 by 80.
  banner.target = banner.Owner();
  banner.target->localPosition = {20, 250, 0};
  banner.target->localScale = {360, 80, 1};

  WaitFor("LegacyAd/Strip");
  EXPECT_EQ(MiddleOf(Get("LegacyAd/Strip")), engine::Vec2(20, 250));
  EXPECT_EQ(Get("LegacyAd/Strip").size, engine::Vec2(360, 80));
  // Loading the title again also counts as leaving it, and takes the banner along.
  Open("Title");
  EXPECT_FALSE(IsShown("LegacyAd"));
}

TEST_F(LegacyAds, ADialogCarriesATipAndItsButtonsAnswer) {
  // Serves a single slot, wholly given to the first network. Its first string is the link that the
  // neutral button opens at the end.
  http->Answer("/ad/loadAdTable", R"({"adList":[
      {"id":4, "active":1, "state01":100, "string01":"https://more.test", "string02":"More games"}]})");
  AdController& dialog = Place(Zolv::AdSetting::ExitDialog, AdType::Dialog);
  using Button = AdController::AlertDialog::Button;
  dialog.load = dialog.openUrl = true;
  // The same texts for both languages, so that the story does not depend on which one is chosen.
  dialog.alertDialogEnglish = dialog.alertDialogJapanese = {.title = "Leave?",
                                                            .message = "Come again.",
                                                            .neutralButton = Button{"", dialog.Owner(), "Neutral"},
                                                            .negativeButton = Button{"Stay"}};
  bool closed = false;
  dialog.listeners.CloseEvent = [&](bool result) { closed = result; };
  WaitUntil([&] { return dialog.IsLoaded(); });

  dialog.ForceExecute();
  WaitFor("AlertDialog");
  // The tip follows the message after a blank line. Its own words are left open.
  EXPECT_THAT(Label("AlertDialog/MessageText"), StartsWith("Come again.\n\n"));
  Tap("AlertDialog/NeutralButton");
  WaitUntil([&] { return closed; });
  EXPECT_THAT(links->opened, ElementsAre("https://more.test"));
}

}  // namespace
