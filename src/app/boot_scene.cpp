#include "app/boot_scene.h"

#include "ads/ad_mob_app_open_ad.h"
#include "ads/legacy/ad_controller.h"
#include "ads/older/ad_mob_manager.h"
#include "app/start/loading_overlay.h"
#include "app/start/main_manager.h"
#include "engine/scene/camera.h"
#include "framework/android/alert_dialog.h"
#include "framework/android/analytics_manager.h"
#include "framework/android/android_button_dialog_quit.h"
#include "framework/android/android_manager.h"
#include "framework/android/android_menu.h"
#include "framework/android/progress_dialog.h"
#include "framework/android/screen.h"
#include "framework/android/url_scheme.h"
#include "framework/base/lifetime.h"
#include "framework/layout/adjust_camera.h"
#include "framework/web/legacy/json_manager.h"
#include "online/install/reward_first_throw.h"
#include "online/measurement/analytics_manager.h"
#include "online/measurement/google_analytics.h"
#include "online/senders/user_data_send.h"
#include "state/daily/login_timer.h"
#include "state/daily/notification_controller.h"
#include "state/server/server_key_get.h"
#include "state/settings_holders.h"
#include "ui/kit.h"
#include "ui/sound/sound_manager.h"
#include "ui/transition/scene_changer_t.h"

namespace app {
namespace {

engine::Object& Lasting(std::string name) {
  return engine::Object::Create(std::move(name)).Add<DontDestroyObject>().Owner();
}

// Keeps the whole page in the window, with bars where the shapes differ.
void AddCamera() {
  engine::Object& object = Lasting("Camera");
  auto& camera = object.Add<engine::Camera>();
  camera.backgroundColor = ui::theme::Paper;
  camera.barColor = ui::theme::Bars;
  auto& fitting = object.Add<Zolv::Adjust2dCamera>();
  fitting.origin = ui::theme::PageSize;
  fitting.pixcelsPerUnit = 1;
  fitting.update = true;
}

// The title has a quit dialog of its own, and the boot scene is too brief for one.
class QuitKey : public Zolv::Android::AndroidButtonDialogQuit {
 public:
  void PollKey() override {
    const std::string& scene = engine::Scenes::ActiveName();
    if (scene != "Boot" && scene != "Title") AndroidButtonDialogQuit::PollKey();
  }
};

template <class... Components>
void AddLasting(std::string name) {
  engine::Object& object = Lasting(std::move(name));
  (object.Add<Components>(), ...);
}

void AddDeviceBridges() {
  using namespace Zolv::Android;
  AddLasting<AndroidManager, AlertDialog, ProgressDialog, AndroidMenu, UrlScheme, Screen>("AndroidManager");
  AddLasting<Notification, NotificationController>("Notification");
  AddLasting<QuitKey>("QuitKey");
  Lasting("AnalyticsManager").Add<Analytics::AnalyticsManager>().id = platform::GetConfiguration().trackingId;
}

// The older ad layer. Its manager loads the ad table as it starts, without holding anything up, and keeps it for the
// next start. Nothing in the game asks the two interstitials for an ad, and they neither load nor show by themselves:
// being enabled does neither, a load does not show, and a closed ad is not followed by another.
struct LegacyInterstitials {
  engine::Ref<Zolv::Android::Ad::AdController> afterGame;
  engine::Ref<Zolv::Android::Ad::AdController> afterPuzzle;
};

LegacyInterstitials AddLegacyAds() {
  using namespace Zolv::Android::Ad;
  Lasting("LegacyAdManager").Add<AdManager>();
  const auto interstitial = [](std::string name, Zolv::AdSetting slot) -> AdController& {
    auto& controller = Lasting(std::move(name)).Add<AdController>();
    controller.adSetting = slot;
    controller.adType = AdType::Interstitial;
    controller.load = false;
    controller.show = false;
    controller.showLaterLoad = false;
    return controller;
  };
  return {interstitial("LegacyInterstitial", Zolv::AdSetting::ReslutInterstitial),
          interstitial("LegacyInterstitialStage", Zolv::AdSetting::ReslutInterstitialStage)};
}

}  // namespace

void BuildBootScene() {
  AddCamera();
  AddLasting<SceneChangerT>("SceneChangerT");
  AddSettingsHolders();
  AddSoundManager();

  AddDeviceBridges();
  AddLasting<Zolv::JsonManager>("JsonManager");
  AddLasting<ServerKeyGet, LoginTimer>("ServerKeyGet");
  AddLasting<UserDataSend, RewardFirstThrow>("StartReports");
  AddLasting<AnalyticsManager, ZV::GoogleAnalytics>("Measurement");
  engine::Object& ads = Lasting("Ads");
  ads.Add<AdMobAppOpenAd>();
  auto& admobManager = ads.Add<AdMobManager>();
  const LegacyInterstitials legacy = AddLegacyAds();

  // Last, so that the stored settings have their starting values and the day is judged before it starts.
  auto& manager = engine::Object::Create("MainManager").Add<MainManager>();
  manager.admobManager = admobManager;
  manager.interstitial = legacy.afterGame;
  manager.interstitialStage = legacy.afterPuzzle;
  AddLoadingOverlay(manager);
}

}  // namespace app
