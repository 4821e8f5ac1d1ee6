/*
 * Runs the start of the game as two independent chains. One asks for the master data, picks the ad
 * placements from it and then asks for the main table. The other is a coroutine that prepares
 * analytics and ads, begins the login and opens the title. Server answers arrive in callbacks that
 * carry on the registration, the login and the analytics setup. Each frame, the manager also
 * matches the loading overlay to the shared flag.
 */
#include "app/start/main_manager.h"

#include <algorithm>
#include <climits>

#include "ads/ad_mob_app_open_ad.h"
#include "ads/ad_show_manager.h"
#include "app/start/ad_placements.h"
#include "app/start/continuous_measurement.h"
#include "core/text/fields.h"
#include "engine/runtime/fault.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "framework/localize/localize_manager.h"
#include "online/install/install_referrer.h"
#include "online/measurement/firebase_manager.h"
#include "online/service/service.h"
#include "state/save_data.h"

using engine::Bind;
using Zolv::WebService::Master;
using Zolv::WebService::Service;
using Zolv::WebService::User;

namespace {

constexpr float SpinnerStepSeconds = 0.05f;
constexpr float SpinnerStepDegrees = 30;

// A step that throws is reported, and must not keep the player from the title.
bool Attempt(const engine::Action& step) {
  try {
    step();
    return true;
  } catch (...) {
    engine::ReportFault(typeid(MainManager));
    return false;
  }
}

void OpenTitle() { engine::Scenes::Load("Title"); }

void ChooseLanguage() {
  LocalizeManager::SetLanguage();
  LocalizeManager::Init();
}

void SendCountryCode() { Service::UpdateCountryCode(Utility::CountryCodeSimOrLanguage()); }

void MeasureReturn() {
  constexpr int AfterHours = 8;
  constexpr int ForHours = 24;
  // The hours must stay ints: doubles would select the constructor that counts in seconds.
  ContinuousMeasurement(AfterHours, ForHours, "Login_8_24").Measure();
}

void OpenTitleAfterAd() {
  AdMobAppOpenAd* const ad = AdMobAppOpenAd::Instance();
  if (!ad || !AdMobAppOpenAd::Judge()) return OpenTitle();
  // The title is handed over as the callback, so on this path it opens when the ad calls back, not
  // here.
  ad->Show(OpenTitle, /*forceShow=*/true);
}

void StoreRemoteConfiguration(bool activated) {
  // Without an activated configuration the percentage stored by an earlier run stays in force.
  if (!activated) return;
  const std::int64_t percent = platform::GetAnalytics().RemoteValue("tessik_show_app_open_ad");
  // The remote value has 64 bits. Clamping turns 3000000000 into INT_MAX, where a bare cast would
  // wrap to a negative number.
  SaveData::AppOpenAdPercetage.Set(static_cast<int>(std::clamp<std::int64_t>(percent, INT_MIN, INT_MAX)));
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void MainManager::LoginFlow() {
  GetMaster();
  StartRoutine(Initialize());
}

// The main table is asked for only after the master data, so whatever ends that chain early means it will not come.
void MainManager::GetMaster() {
  try {
    // Inside the try as well, so a throw here also skips the master request and gives up the main
    // table.
    AdShowManager::InitializeSettings();
    if (!Service::LoadMaster(Bind(*this, &MainManager::OnMaster))) MainTable::WillNotCome();
  } catch (const std::exception& error) {
    Debug::Log("マスターデータの取得 失敗: {}", error.what());
    MainTable::WillNotCome();
  }
}

void MainManager::OnMaster(const Master* master) {
  // A null answer leaves the ad cache untouched and still goes on to the main table, while a
  // malformed list ends the chain.
  if (master) {
    const std::string language = platform::GetDevice().SystemLanguage();
    const auto placements =
        app::ChooseAdPlacements(*master, platform::GetConfiguration().app.versionName,
                                [&](const auto& condition) { return JudgeLanguage(language, condition); });
    if (!placements) {
      MainTable::WillNotCome();
      return Debug::LogError("The master data is broken");
    }
    ZolvFramework::Ad::AdManager::SetCache(placements);
  }
  Debug::Log("マスターデータの取得 成功");
  if (!Service::LoadMain(SetMaseter)) MainTable::WillNotCome();
}

bool MainManager::JudgeLanguage(const std::string& language, const std::string& condition) const {
  if (condition.empty()) return true;
  const std::string name = Lowered(language);
  // Needs a named local, because the pieces below are views into it.
  const std::string list = Lowered(condition);
  bool allNegated = true;
  for (const std::string_view piece : SplitFields(list, ',')) {
    const bool negated = piece.find('!') != std::string_view::npos;
    // Matches a part of the piece, so spaces and "!" around a name do no harm. For English,
    // "Japanese,English" passes, "!Japanese" passes as all are negated, and "!Japanese,Korean"
    // fails.
    if (piece.find(name) != std::string_view::npos) return !negated;
    allNegated &= negated;
  }
  return allNegated;
}

engine::Routine MainManager::Initialize() {
  Attempt(FirebaseManager::Analytics::InitializeAnalytics);
  // Written out because co_await must stand in the coroutine itself and cannot move into a
  // callable for Attempt. After a failure the remaining steps still run.
  try {
    co_await AdShowManager::InitializeSDK();
  } catch (...) {
    engine::ReportFault(typeid(MainManager));
  }
  Attempt(AdShowManager::InitializeAds);
  Attempt(AdShowManager::ShowBanner);
  Attempt([this] { RegisterAndLogin(); });
  Attempt(ChooseLanguage);
  Attempt(SendCountryCode);
  Attempt(MeasureReturn);
  // The only step whose result matters: if the ad path throws, the title is opened directly.
  if (!Attempt(OpenTitleAfterAd)) OpenTitle();
}

void MainManager::RegisterAndLogin() {
  // A stored id skips registration. Otherwise the login waits for OnRegistered.
  if (!GenerateIdKey().empty()) return Login();
  Service::UserRegister(Bind(*this, &MainManager::OnRegistered));
}

void MainManager::OnRegistered(const User* user) {
  // A failed registration is not repeated in this run. Nothing is stored, so the next start can
  // register again.
  if (!user || user->generateId.empty()) return;
  // An answer that repeats the stored id goes straight to the login, without another "first_open".
  if (GenerateIdKey() != user->generateId) {
    SetGenerateIdKey(user->generateId);
    FlushStore();
    FirebaseManager::Analytics::SendEvent("first_open", /*adjust=*/true);
  }
  Login();
}

void MainManager::Login() { Service::UserLogin(Bind(*this, &MainManager::OnLogin)); }

void MainManager::OnLogin(const User* user) {
  if (!user || user->generateId.empty()) {
    Debug::Log("!!!!! Loginできない : {}", loginCount_);
    // The first attempt and four repeats make five. The count is not reset, and a repeat follows
    // its failed answer without a pause.
    if (++loginCount_ < LoginLimit) Login();
    return;
  }
  Service::UpdateUserDailyHistory();
  // Initialize sends this too, without waiting for the login.
  SendCountryCode();
  InitializeFirebase(user->generateId);
  ZV::InstallReferrer::Initialize(user->generateId);
}

void MainManager::InitializeFirebase(const std::string& userId) {
  using platform::AnalyticsSdk;
  // The id is captured by copy, so the callback does not depend on the caller's string still being
  // there.
  platform::GetAnalytics().CheckDependencies([userId](const AnalyticsSdk::Dependencies& dependencies) {
    if (!dependencies.available) {
      return Debug::Log("Could not resolve all Firebase dependencies: {}", dependencies.status);
    }
    AnalyticsSdk& analytics = platform::GetAnalytics();
    analytics.SetCollectionEnabled(true);
    analytics.SetUserProperty(AnalyticsSdk::SignUpMethodProperty, "Google");
    // The id and the property are set before the login event, so that the event is recorded under
    // this user.
    analytics.SetUserId(userId);
    analytics.LogEvent(AnalyticsSdk::LoginEvent);
    analytics.FetchAndActivate(StoreRemoteConfiguration);
    FirebaseManager::IsInitialized = true;
  });
}

MainManager::AdController* MainManager::Controller(engine::Ref<AdController> MainManager::*slot) {
  const MainManagerBase* shared = Instance();
  // The singleton is held by its base type, so the derived component is looked up on its owner. An
  // instance without a MainManager gives null, as no instance does.
  const MainManager* manager = shared ? shared->Owner().Get<MainManager>() : nullptr;
  return manager ? (manager->*slot).Get() : nullptr;
}

void MainManager::LoadAd(AdController* controller) {
  if (controller) controller->Load();
}

void MainManager::ShowAd(AdController* controller, const AdController::Result& result) {
  if (controller) controller->Show(result);
}

void MainManager::OnFrame() {
  // Both references must be set before the first frame, which AddLoadingOverlay does. The
  // comparison keeps SetActive to real changes.
  if (loadingBack->IsActiveSelf() != loading) loadingBack->SetActive(loading);
  if (!loading) return;
  rotateTimer_ -= engine::Time::Delta();
  if (rotateTimer_ >= 0) return;
  // Restarts the wait instead of carrying over the excess, so a slow frame gives one step, not
  // several. Twelve steps make a turn, which takes at least 0.6 seconds.
  rotateTimer_ = SpinnerStepSeconds;
  loadingImage->SetEulerAngles({0, 0, loadingImage->EulerAngles().z + SpinnerStepDegrees});
}

void Main::OnStart() { OpenTitle(); }
