#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/legacy/ad_manager.h"
#include "ads/legacy/ad_networks.h"
#include "engine/scene/camera.h"
#include "framework/android/android_button.h"

namespace Zolv::Android::Ad {

// Stands for one slot of the ad table on a screen. A play waits for the table, has a network drawn, loads that
// network's ad, shows it and sees it closed. A dialog ad is shown by the back key.
class AdController : public AndroidButton, public Lotteries, public Networks {
 public:
  using AdType = Ad::AdType;
  using Company = Ad::Company;
  using AdAndroidJavaObject = Ad::AdAndroidJavaObject;
  using AlertDialog = Android::AlertDialog::Paramater;
  using Square = Ad::Square;
  using Result = AdAndroidJavaObject::Result;

  // The usual scale of a target.
  struct Scale {
    static inline const engine::Vec3 Icon{80, 80, 1};
    static inline const engine::Vec3 Banner{450, 80, 1};
    static inline const engine::Vec3 Rectangle{300, 250, 1};
  };

  // Each hears whether its step succeeded, and may be empty.
  struct Listeners {
    Result JudgeEvent;
    Result LoadEvent;
    Result ShowEvent;
    Result CloseEvent;
  };

  AdSetting adSetting = AdSetting::None;
  AdType adType = AdType::Icon;

  // An icon, banner or rectangle covers the target, whose scale is its size, as the camera sees it.
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Camera> camera;

  bool whenEnabled = true;   // Loads or shows at the end of the frame in which it is enabled.
  bool whenDisabled = true;  // Closes when it is disabled.
  bool onClick = true;       // OnClick plays.

  // For the plugin's interstitials. Times are in seconds.
  bool loadProgress = true;
  float loadLimit = 0.5f;
  float loadTimeOut = 5;
  bool showProgress = true;
  float showLimit = 0.5f;
  float showTimeOut = 5;

  bool load = false;           // A play loads.
  bool show = false;           // What has loaded is shown.
  bool showLaterLoad = false;  // The next ad is loaded when one has closed.

  bool applicationQuit = false;  // The dialog's positive button quits.
  bool openUrl = false;          // Its neutral button opens the row's link.
  std::optional<AlertDialog> alertDialogJapanese;
  std::optional<AlertDialog> alertDialogEnglish;

  // Of the current play.
  Listeners listeners;

  AdController();

  bool IsLoaded() const { return isLoaded_; }
  // Empty without an ad.
  std::string Id() const { return adAndroidJavaObject_ ? adAndroidJavaObject_->Id() : ""; }
  Company SelectedCompany() const { return adAndroidJavaObject_ ? adAndroidJavaObject_->Company() : Company::None; }
  // The slot's row, if any.
  const AdManager::Row* Status() const { return AdManager::GetAdStatus(adSetting); }
  Square AdSquare() const;
  static constexpr bool Skip = false;

  // `finally` is called once at most: with false when the draw, the load or the plugin fails, else with the outcome of
  // the show or the closing. What a form leaves out is taken from the fields.
  virtual void Play() { Play(Result()); }
  virtual void Play(Result finally) { Play(load, show, {}, std::move(finally)); }
  virtual void Play(const Listeners& given) { Play(load, show, given); }
  virtual void Play(bool toLoad, bool toShow, const Listeners& given) { Play(toLoad, toShow, given, {}); }
  virtual void Play(bool toLoad, bool toShow, const Listeners& given, Result finally);
  void Finally(bool result);

  // Only the first form closes the current ad and waits for the table.
  virtual void Load();
  void Load(Result result) { Load(std::move(result), loadProgress, loadTimeOut); }
  void Load(Result result, bool progress, float timeOut) { Load(std::move(result), progress, timeOut, LocalDialog()); }
  void Load(Result result, bool progress, float timeOut, std::optional<AlertDialog> dialog);
  void Load(AdAndroidJavaObject* ad, AdType type);

  void Show() { Show(listeners.ShowEvent); }
  void Show(Result result) { Show(std::move(result), showProgress, showLimit, showTimeOut); }
  void Show(Result result, bool progress, float limit, float timeOut);
  void Show(const AlertDialog& dialog) { Show(listeners.ShowEvent, showProgress, showLimit, showTimeOut, dialog); }
  void Show(Result result, bool progress, float limit, float timeOut, std::optional<AlertDialog> dialog);

  // Lets go of the ad at once, so whatever the plugin still says about it is lost.
  void Close();
  void Close(Result result);

  // The screen, the back key and the dialog's buttons.
  virtual void PrepareWhenEnabled();
  virtual void CloseWhenDisabled();
  void BannerShowUpdate();
  virtual void OnClick();
  void Execute() override;
  void PollKey() override;
  virtual void Positive(const std::string& value);
  virtual void Neutral(const std::string& value);

  // The plugin's answers, by way of the AdManager.
  void OnLoadStart() { Log(__func__); }
  void OnLoadSuccess();
  void OnLoadFailure();
  void OnShowStart() { Log(__func__); }
  void OnShowSuccess() { Report(__func__, listeners.ShowEvent, true); }
  void OnShowFailure() { Report(__func__, listeners.ShowEvent, false); }
  void OnCloseStart() { Log(__func__); }
  void OnCloseSuccess();
  void OnCloseFailure();
  void OnCloseFinally();
  void OnClickAd() { Log(__func__); }
  void OnLeaveApplication() { Log(__func__); }
  void OnReturnFromAd() { Log(__func__); }

  // Controllers that can be reached by their slot. None joins by itself.
  static inline Roster<AdController> AdControllerList;
  static void AddAdControllerList(AdController* controller) { AdControllerList.Add(controller); }
  static void CloseAd(AdSetting slot);
  // Closes them, and destroys their components.
  static void RemoveAd(AdSetting slot);

 protected:
  void OnEnable() override { PrepareWhenEnabled(); }
  void OnDisable() override { CloseWhenDisabled(); }

 private:
  enum class LateAction { None, Load, Show };
  enum class Ends { OnFailure, Always };

  Result Guarded(Result listener, Ends ends);
  void Choose(int network, const AdManager::Row* row);
  Company CompanyFor(int network) const;
  std::shared_ptr<AdAndroidJavaObject> CreateAd(Company company, const AdManager::Row* row);
  void ShowAppliPromotion();
  std::optional<AlertDialog>& LocalDialog();

  void Log(std::string_view answer) const;
  void Report(std::string_view answer, const Result& listener, bool result) const;

  // The network last drawn, counted from 0.
  int adCompany_ = 0;
  // Shared with each call on it, during which a listener may close it.
  std::shared_ptr<AdAndroidJavaObject> adAndroidJavaObject_;
  bool isLoaded_ = false;
  LateAction lateAction_ = LateAction::None;
  Result finally_;
  // Tells the listeners of an earlier play that the final result is no longer theirs to give.
  int playCount_ = 0;
  bool showsAtOnce_ = false;
};

// A controller that does nothing unless its slot has a row, and so nothing before the table has arrived.
class AdControllerCustom : public AdController {
 public:
  bool JudgeStage() const { return Status() != nullptr; }

  // Every other form ends in this one.
  void Play(bool toLoad, bool toShow, const Listeners& given, Result finally) override {
    if (JudgeStage()) AdController::Play(toLoad, toShow, given, std::move(finally));
  }
  using AdController::Play;

  void PrepareWhenEnabled() override {
    if (JudgeStage()) AdController::PrepareWhenEnabled();
  }
};

}  // namespace Zolv::Android::Ad
