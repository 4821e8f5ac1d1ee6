/*
 * Takes one ad slot from play to close. Play wraps the listeners and calls Load, which waits for
 * the ad table; AdManager then draws a network, and Choose makes that network's ad and loads it.
 * The plugin's answers come back through AdManager by the ad's id and end in the On methods, which
 * tell the listeners and start the show or the next load. These steps share the ad pointer,
 * isLoaded_ and lateAction_: letting go of the ad also cuts off its answers, and lateAction_ puts
 * work off until PollKey.
 */
#include "ads/legacy/ad_controller.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/application.h"
#include "framework/localize/localize_manager.h"

namespace Zolv::Android::Ad {
namespace {

// What the texts of a row are for.
constexpr int LinkText = 1, NeutralText = 2, PositiveText = 3, NegativeText = 4;

// Calls a copy, because a listener may replace itself.
void Tell(const AdController::Result& listener, bool result) {
  if (const AdController::Result copy = listener) copy(result);
}

// A dialog with a neutral button takes its labels from the row. Without a label, that button is not shown.
void Relabel(AdController::AlertDialog& dialog, const AdManager::Row& row) {
  if (!dialog.neutralButton) return;
  // Taken even when empty, which hides the button; the other two keep their own label then.
  dialog.neutralButton->text = row.strings[NeutralText];
  const auto replace = [](auto& button, const std::string& label) {
    if (button && !label.empty()) button->text = label;
  };
  replace(dialog.positiveButton, row.strings[PositiveText]);
  replace(dialog.negativeButton, row.strings[NegativeText]);
}

// The latest first.
std::vector<AdController*> ListedFor(AdSetting slot) {
  std::vector<AdController*> listed = AdController::AdControllerList.Living();
  // Works on a copy, so RemoveAd can take controllers off the list while walking this one.
  std::erase_if(listed, [&](const AdController* controller) { return controller->adSetting != slot; });
  std::ranges::reverse(listed);
  return listed;
}

}  // namespace

AdController::AdController() {
  Answer("Positive", &AdController::Positive);
  Answer("Neutral", &AdController::Neutral);
}

Square AdController::AdSquare() const {
  if (!target || !camera) return {};
  const engine::Affine toScreen = camera->WorldToScreen(engine::Application::ScreenSize());
  const engine::Vec3 middle = target->Position();
  const engine::Vec3 half = target->WorldScale() / 2.0f;
  // The upper left corner, then the lower right. A target at 0, 0 with scale 450 by 80 gives the
  // world points -225, 40 and 225, -40; the casts below drop fractions.
  const engine::Vec2 first = toScreen.Point({middle.x - half.x, middle.y + half.y});
  const engine::Vec2 second = toScreen.Point({middle.x + half.x, middle.y - half.y});
  return {static_cast<int>(first.x), static_cast<int>(first.y), static_cast<int>(second.x), static_cast<int>(second.y)};
}

void AdController::Play(bool toLoad, bool toShow, const Listeners& given, Result finally) {
  AdManager::RegisterAdController(this);
  load = toLoad;
  show = toShow;
  // An earlier play's callback that is still waiting is dropped here without being called.
  finally_ = std::move(finally);
  isLoaded_ = false;
  Owner().SetActive(true);

  // Raised before the listeners are wrapped, since Guarded copies the number.
  ++playCount_;
  listeners = {Guarded(given.JudgeEvent, Ends::OnFailure), Guarded(given.LoadEvent, Ends::OnFailure),
               Guarded(given.ShowEvent, Ends::Always), Guarded(given.CloseEvent, Ends::Always)};
  if (load) Load();
}

// The draw and the load end the play only by failing, the show and the close by either outcome.
// The count is compared after the listener has run, because the listener may have begun another
// play: a wrapper made as play 1 then finds 2 and leaves the new final callback alone. The Ref
// covers a controller destroyed meanwhile.
AdController::Result AdController::Guarded(Result listener, Ends ends) {
  return [self = engine::Ref(this), play = playCount_, listener = std::move(listener), ends](bool result) {
    Tell(listener, result);
    if (self && self->playCount_ == play && (ends == Ends::Always || !result)) self->Finally(result);
  };
}

// Emptied before the call, so a second result, even one from within the callback, finds nothing to
// call.
void AdController::Finally(bool result) { Tell(std::exchange(finally_, {}), result); }

void AdController::Load() {
  Close();
  if (isLoaded_) return;
  // The notification outlives this controller, but calls only those that live.
  const auto withTable = [this](const AdTable*) { Load(listeners.LoadEvent); };
  if (AdManager::IsLoaded()) return withTable(nullptr);
  // Add replaces this controller's earlier handler, so several loads before the table arrives end
  // in one.
  AdManager::StartExecute.Add(*this, withTable);
}

void AdController::Load(Result result, bool progress, float timeOut, std::optional<AlertDialog> dialog) {
  // A listener of the caller's own replaces the one wrapped by Play, and its false then doesn't
  // reach the final callback; Load() hands the wrapped one back in.
  listeners.LoadEvent = std::move(result);
  loadProgress = progress;
  loadTimeOut = timeOut;
  LocalDialog() = std::move(dialog);
  AdManager::RegisterAdController(this);
  isLoaded_ = false;
  AdManager::Judge(adSetting, [this](int network, const AdManager::Row* row) { Choose(network, row); });
}

void AdController::Choose(int network, const AdManager::Row* row) {
  const bool drawn = network > 0;
  // Networks count from 1, with 0 for none drawn, so none is kept as -1; Log adds the 1 back.
  adCompany_ = network - 1;
  Tell(listeners.JudgeEvent, drawn);
  if (!drawn) Tell(listeners.LoadEvent, false);
  if (adType == AdType::Rectangle) return Load(std::shared_ptr(adAndroidJavaObject_).get(), adType);

  const Company company = CompanyFor(network);
  if (company == Company::None) {
    if (drawn) return OnLoadFailure();
    // The load listener has heard of it already.
    adAndroidJavaObject_ = nullptr;
    return Log("OnLoadFailure");
  }

  // The local pointer keeps the ad alive if a failing load makes a listener close it.
  const auto ad = adAndroidJavaObject_ = CreateAd(company, row);
  if (company != Company::AppliPromotion) return Load(ad.get(), adType);
  // No plugin messages come for this network, so they are played out here. OnLoadSuccess leaves
  // interstitials to the plugin, hence the extra Show.
  OnLoadStart();
  OnLoadSuccess();
  if (show) Show();
}

Company AdController::CompanyFor(int network) const {
  const Offer* offer = FindOffer(adType, network);
  // The back key must bring up its dialog even when there is no ad to put in it.
  if (adType == AdType::Dialog && !(offer && AdManager::IsConnect)) return Company::Zolvane;
  return offer ? offer->company : Company::None;
}

std::shared_ptr<AdAndroidJavaObject> AdController::CreateAd(Company company, const AdManager::Row* row) {
  // A failed plugin call ends the play through this, without passing by the listeners.
  const Result finally = engine::Bind(*this, &AdController::Finally);
  switch (company) {
    case Company::Mediation: return std::make_shared<Mediation>(adType, finally);
    case Company::AdMob: return std::make_shared<AdMob>(adType, finally);
    case Company::Nend: return std::make_shared<Nend>(adType, finally);
    case Company::Aster: return std::make_shared<Aster>(adType, finally);
    case Company::GameFeat: return std::make_shared<GameFeat>(adType, finally);
    case Company::DirectTap: return std::make_shared<DirectTap>(adType, finally);
    case Company::Zolvane: return std::make_shared<Zolvane>(adType, row ? row->strings[LinkText] : "", finally);
    case Company::AppliPromotion: return std::make_shared<AppliPromotion>(adType, finally);
    case Company::InMobi: return std::make_shared<InMobi>(adType, finally);
    case Company::None: break;
  }
  return nullptr;
}

void AdController::Load(AdAndroidJavaObject* ad, AdType type) {
  if (!ad) return;
  // The manager's object receives the messages, not this controller's, and passes them on by id.
  const engine::Object* receiver = AdManager::SceneObject();
  switch (type) {
    case AdType::Icon: return ad->LoadIcon(receiver, AdSquare());
    case AdType::Banner: return ad->LoadBanner(receiver, AdSquare());
    case AdType::Rectangle: return ad->LoadRectangle(receiver, AdSquare());
    case AdType::Interstitial:
      return ad->LoadInterstitial(receiver, show && showProgress, loadProgress, loadLimit, loadTimeOut);
    case AdType::Dialog: return ad->LoadDialog(receiver);
  }
}

void AdController::Show(Result result, bool progress, float limit, float timeOut) {
  Show(std::move(result), progress, limit, timeOut, LocalDialog());
}

void AdController::Show(Result result, bool progress, float limit, float timeOut, std::optional<AlertDialog> dialog) {
  listeners.ShowEvent = std::move(result);
  const auto ad = adAndroidJavaObject_;
  if (!ad) return Tell(listeners.ShowEvent, false);
  showProgress = progress;
  showLimit = limit;
  showTimeOut = timeOut;
  AdManager::RegisterAdController(this);

  switch (adType) {
    case AdType::Icon: return ad->ShowIcon();
    case AdType::Banner: return ad->ShowBanner();
    case AdType::Rectangle: return ad->ShowRectangle();
    case AdType::Interstitial:
      if (ad->Company() == Company::AppliPromotion) return ShowAppliPromotion();
      return ad->ShowInterstitial(progress, limit, timeOut);
    case AdType::Dialog:
      // The dialog is this call's own copy, so the row's labels don't overwrite the stored texts.
      if (const AdManager::Row* row = Status(); dialog && row) Relabel(*dialog, *row);
      return ad->ShowDialog(dialog);
  }
  Tell(listeners.ShowEvent, false);
}

// This network has no plugin class to answer for it.
void AdController::ShowAppliPromotion() {
  adAndroidJavaObject_->ShowInterstitial();
  // With `show` on, a reload from OnCloseSuccess would come straight back here, so it waits for
  // PollKey; with it off, the reload stops once loaded and runs directly.
  showsAtOnce_ = show;
  OnShowSuccess();
  OnCloseStart();
  OnCloseSuccess();
  showsAtOnce_ = false;
}

void AdController::Close() {
  // Emptied first, so a callback that closes again from within the call below finds nothing to
  // close.
  if (const auto ad = std::exchange(adAndroidJavaObject_, nullptr)) {
    isLoaded_ = false;
    ad->Close();
  }
}

void AdController::Close(Result result) {
  listeners.CloseEvent = std::move(result);
  Close();
}

void AdController::PrepareWhenEnabled() {
  if (whenEnabled) BannerShowUpdate();
}

void AdController::CloseWhenDisabled() {
  if (whenDisabled) Close();
}

void AdController::BannerShowUpdate() {
  // At most one of the two applies, as isLoaded_ decides between them; if neither does, an action
  // already waiting stays.
  if (isLoaded_ && show) lateAction_ = LateAction::Show;
  if (!isLoaded_ && load) lateAction_ = LateAction::Load;
}

void AdController::OnClick() {
  if (onClick) Play();
}

void AdController::Execute() {
  if (adType == AdType::Dialog) Show();
}

void AdController::PollKey() {
  AndroidButton::PollKey();
  // Taken out before it runs, so an action that it asks for waits for the next poll.
  const LateAction action = std::exchange(lateAction_, LateAction::None);
  if (action == LateAction::Load) Load();
  if (action == LateAction::Show) Show();
}

void AdController::Positive(const std::string&) {
  if (applicationQuit) engine::Application::Quit();
}

void AdController::Neutral(const std::string&) {
  const AdManager::Row* row = Status();
  if (openUrl && row && !row->strings[LinkText].empty()) platform::GetLinkOpener().Open(row->strings[LinkText]);
}

void AdController::OnLoadSuccess() {
  isLoaded_ = true;
  Report(__func__, listeners.LoadEvent, true);
  // The plugin shows an interstitial by itself.
  if (show && adType != AdType::Interstitial) Show();
}

void AdController::OnLoadFailure() {
  // Cleared before the listener hears, so an ad that it starts to load isn't thrown away.
  adAndroidJavaObject_ = nullptr;
  Report(__func__, listeners.LoadEvent, false);
}

void AdController::OnCloseSuccess() {
  Report(__func__, listeners.CloseEvent, true);
  OnCloseFinally();
}

void AdController::OnCloseFailure() {
  Report(__func__, listeners.CloseEvent, false);
  OnCloseFinally();
}

void AdController::OnCloseFinally() {
  if (!showLaterLoad) return;
  // An ad that loads, shows and closes within one call would otherwise do so until the stack ran out.
  if (showsAtOnce_) {
    lateAction_ = LateAction::Load;
  } else {
    Load();
  }
}

void AdController::CloseAd(AdSetting slot) {
  for (AdController* controller : ListedFor(slot)) controller->Close();
}

void AdController::RemoveAd(AdSetting slot) {
  CloseAd(slot);
  // Listed again, because a failed close runs the final callback, which may have changed the list.
  for (AdController* controller : ListedFor(slot)) {
    AdControllerList.Remove(controller);
    controller->Destroy();
  }
}

std::optional<AdController::AlertDialog>& AdController::LocalDialog() {
  return LocalizeManager::NowLanguage == LocalizeManager::LANGUAGE::JAPANESE ? alertDialogJapanese : alertDialogEnglish;
}

void AdController::Log(std::string_view answer) const {
  const Offer* offer = FindOffer(adType, adCompany_ + 1);
  std::string_view network = offer ? ToString(offer->company) : "";
  if (adType == AdType::Dialog && !AdManager::IsConnect) network = ToString(Company::Zolvane);
  Debug::Log("{} : {} : {}", ToString(adType), network, answer);
}

void AdController::Report(std::string_view answer, const Result& listener, bool result) const {
  Log(answer);
  Tell(listener, result);
}

}  // namespace Zolv::Android::Ad
