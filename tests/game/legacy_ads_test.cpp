#include "ads/legacy/ad_controller.h"
#include "app/start/main_manager.h"
#include "game/game_test.h"

namespace {

using namespace Zolv::Android::Ad;
using testing::ElementsAre;
using testing::StartsWith;

// No screen of the game has a legacy controller, so these stories put one on the title.
class LegacyAds : public Game {
 protected:
  AdController& Place(Zolv::AdSetting slot, AdType type) {
    Launch();
    engine::Object::Create("LegacyAdManager").Add<AdManager>();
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
    return [&, step](bool ok) { heard.push_back(ok ? step : "not " + step); };
  };
  controller.whenEnabled = false;
  controller.Play(true, true, {note("drawn"), note("loaded"), note("shown"), note("closed")}, note("done"));

  WaitFor("InterstitialCard");
  Tap("InterstitialCard/ContinueButton");
  Frames(3);
  EXPECT_FALSE(IsShown("InterstitialCard"));
  EXPECT_THAT(heard, ElementsAre("drawn", "loaded", "shown", "done", "closed"));

  controller.Show();
  Frames(2);
  EXPECT_EQ(heard.back(), "not shown");

  // One that is closed while it loads never appears.
  controller.Load();
  controller.Close();
  Wait(1);
  EXPECT_FALSE(IsShown("InterstitialCard"));
}

TEST_F(LegacyAds, TheMainManagerLoadsAndShowsTheControllerItIsGiven) {
  AdController& controller = Place(Zolv::AdSetting::ReslutInterstitialStage, AdType::Interstitial);
  engine::Find<MainManager>()->interstitialStage = controller;
  MainManager::LoadInterstitial();
  MainManager::LoadInterstitialStage();
  WaitUntil([&] { return controller.IsLoaded(); });

  bool shown = false;
  MainManager::ShowInterstitial({});
  EXPECT_FALSE(IsShown("InterstitialCard"));
  MainManager::ShowInterstitialStage([&](bool result) { shown = result; });
  WaitUntil([&] { return shown; });
  EXPECT_TRUE(IsShown("InterstitialCard"));

  controller.Close();
  Frames();
  EXPECT_FALSE(IsShown("InterstitialCard"));
}

TEST_F(LegacyAds, ABannerCoversItsTargetUntilTheSceneIsLeft) {
  AdController& banner = Place(Zolv::AdSetting::BannerMediation, AdType::Banner);
  banner.load = banner.show = true;
  banner.camera = engine::Find<engine::Camera>();
  banner.target = banner.Owner();
  banner.target->localPosition = {20, 250, 0};
  banner.target->localScale = {360, 80, 1};

  WaitFor("LegacyAd/Strip");
  EXPECT_EQ(MiddleOf(Get("LegacyAd/Strip")), engine::Vec2(20, 250));
  EXPECT_EQ(Get("LegacyAd/Strip").size, engine::Vec2(360, 80));
  Open("Title");
  EXPECT_FALSE(IsShown("LegacyAd"));
}

TEST_F(LegacyAds, ADialogCarriesATipAndItsButtonsAnswer) {
  http->Answer("/ad/loadAdTable", R"({"adList":[
      {"id":4, "active":1, "state01":100, "string01":"https://more.test", "string02":"More games"}]})");
  AdController& dialog = Place(Zolv::AdSetting::ExitDialog, AdType::Dialog);
  using Button = AdController::AlertDialog::Button;
  dialog.load = dialog.openUrl = true;
  dialog.alertDialogEnglish = dialog.alertDialogJapanese = {.title = "Leave?",
                                                            .message = "Come again.",
                                                            .neutralButton = Button{"", dialog.Owner(), "Neutral"},
                                                            .negativeButton = Button{"Stay"}};
  bool closed = false;
  dialog.listeners.CloseEvent = [&](bool result) { closed = result; };
  WaitUntil([&] { return dialog.IsLoaded(); });

  dialog.ForceExecute();
  WaitFor("AlertDialog");
  EXPECT_THAT(Label("AlertDialog/MessageText"), StartsWith("Come again.\n\n"));
  Tap("AlertDialog/NeutralButton");
  WaitUntil([&] { return closed; });
  EXPECT_THAT(links->opened, ElementsAre("https://more.test"));
}

}  // namespace
