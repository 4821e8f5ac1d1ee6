#pragma once

#include <string>
#include <string_view>

#include "ads/legacy/ad_controller.h"
#include "ads/older/ad_mob_manager.h"
#include "framework/android/utility.h"
#include "framework/base/singleton.h"
#include "online/service/answers.h"
#include "online/service/main_table.h"
#include "state/scene_flags.h"

class MainManagerBase : public Zolv::SingletonDontDestroy<MainManagerBase> {};

// Starts the game up: asks the server for its tables, starts ads and analytics, registers and logs in, and opens the
// title without waiting for any answer, whichever step fails. For the rest of the process it shows the loading overlay
// while `loading` is set.
class MainManager : public MainManagerBase {
 public:
  using AdController = Zolv::Android::Ad::AdController;

  // Attempts in one process.
  static constexpr int LoginLimit = 5;
  static constexpr std::string_view GenerateIdKeySave = Utility::GenerateIdKey;

  static inline bool& loading = SceneFlags::loading;

  engine::Ref<engine::Object> loadingBack;
  engine::Ref<engine::Object> loadingImage;
  engine::Ref<AdMobManager> admobManager;
  // The older layer's interstitials, after a game and after a puzzle. The game's own go through AdShowManager: these
  // show only what the wrappers below ask for, and nothing in the game calls them.
  engine::Ref<AdController> interstitial;
  engine::Ref<AdController> interstitialStage;

  static std::string GenerateIdKey() { return Utility::GenerateId(); }
  static void SetGenerateIdKey(const std::string& id) { Utility::SetGenerateId(id); }

  // Null, or nothing done, without an instance or without that controller.
  static AdController* GetInterstitial() { return Controller(&MainManager::interstitial); }
  static AdController* GetInterstitialStage() { return Controller(&MainManager::interstitialStage); }
  static void LoadInterstitial() { LoadAd(GetInterstitial()); }
  static void LoadInterstitialStage() { LoadAd(GetInterstitialStage()); }
  static void ShowInterstitial(const AdController::Result& result) { ShowAd(GetInterstitial(), result); }
  static void ShowInterstitialStage(const AdController::Result& result) { ShowAd(GetInterstitialStage(), result); }

  void LoginFlow();
  // Requests the ad placements and, once they are in, the main table.
  void GetMaster();
  engine::Routine Initialize();
  void RegisterAndLogin();
  static void InitializeFirebase(const std::string& userId);
  static void SetMaseter(const Zolv::WebService::Main* answer) { MainTable::SetMaseter(answer); }

  // A condition lists languages between commas, each perhaps negated by "!". The first that names `language` decides;
  // when none does, it passes only if all are negated.
  virtual bool JudgeLanguage(const std::string& language, const std::string& condition) const;

 protected:
  void OnStart() override { LoginFlow(); }
  void OnFrame() override;

 private:
  static AdController* Controller(engine::Ref<AdController> MainManager::*slot);
  static void LoadAd(AdController* controller);
  static void ShowAd(AdController* controller, const AdController::Result& result);

  void OnMaster(const Zolv::WebService::Master* master);
  void OnRegistered(const Zolv::WebService::User* user);
  void Login();
  void OnLogin(const Zolv::WebService::User* user);

  float rotateTimer_ = 0;
  int loginCount_ = 0;
};

// For a boot scene that has nothing to start.
class Main : public engine::Component {
 protected:
  void OnStart() override;
};
