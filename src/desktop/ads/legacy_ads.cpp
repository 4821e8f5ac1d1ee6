#include "desktop/ads/legacy_ads.h"

#include "ads/legacy/ad_android_java_object.h"
#include "desktop/ads/house_ads.h"
#include "desktop/ads/tip_card.h"
#include "desktop/ads/tip_strip.h"
#include "desktop/dialogs/dialog_plugins.h"
#include "desktop/dialogs/system_dialogs.h"
#include "engine/runtime/application.h"
#include "engine/scene/camera.h"
#include "platform/java/plugin_class.h"
#include "ui/kit/page.h"

namespace desktop {
namespace {

using namespace engine;
using namespace platform;
using namespace Zolv::Android::Ad;

// The part of `screen` that lies under a square of the window. An empty square stands for the banner's own strip.
ui::Area AreaUnder(Object& screen, Square square) {
  const Camera* camera = Find<Camera>();
  if (!camera || square.right <= square.left || square.bottom <= square.top) {
    return ui::Area(screen).CutBottom(ui::theme::BannerHeight);
  }
  const Affine toWorld = camera->WorldToScreen(Application::ScreenSize()).Inverse();
  const Vec2 first = toWorld.Point(Vec2(square.left, square.top));
  const Vec2 second = toWorld.Point(Vec2(square.right, square.bottom));
  return {screen, screen.size.x / 2 + first.x, screen.size.y / 2 - first.y, second.x - first.x, first.y - second.y};
}

// One object of any of the ad classes. A tip is there within a few frames, so the progress flags and time limits that
// come with an interstitial's calls have nothing to govern.
class LegacyAd {
 public:
  LegacyAd(AdType type, std::shared_ptr<TipDeck> deck) : type_(type), deck_(std::move(deck)) {}
  // Nobody could close a strip whose object is gone; a card or a dialog is left to the player.
  ~LegacyAd() {
    Stop();
    if (view_ && IsStrip()) view_->Destroy();
  }

  // The arguments begin with the receiver and the ad's identifier, and go on by the type of ad.
  void Load(const JavaArguments& arguments) {
    const auto number = [&](int index) { return JavaCast<int>(arguments.at(index)); };
    receiver_ = JavaCast<std::string>(arguments.at(0));
    id_ = JavaCast<std::string>(arguments.at(1));
    if (IsStrip()) square_ = {number(2), number(3), number(4), number(5)};
    const bool thenShow = type_ == AdType::Interstitial && JavaCast<bool>(arguments.at(2));

    Answer("OnLoadStart");
    loading_.Stop();
    loading_ = Launch(Fetch(thenShow));
  }

  void Show(const JavaArguments& arguments) {
    Answer("OnShowStart");
    // A dialog asks its question with or without a tip.
    if (!view_ && !loaded_ && type_ != AdType::Dialog) return Answer("OnShowFailure");
    if (!view_) {
      view_ = Open(arguments);
      showing_.Stop();
      showing_ = Launch(WatchView());
    }
    Answer("OnShowSuccess");
  }

  void Close() {
    Stop();
    loaded_ = false;
    if (view_) std::exchange(view_, {})->Destroy();
    AnswerClosed();
  }

 private:
  bool IsStrip() const { return type_ != AdType::Interstitial && type_ != AdType::Dialog; }

  void Stop() {
    loading_.Stop();
    showing_.Stop();
  }

  Routine Fetch(bool thenShow) {
    for (int frame = 0; frame < HouseAds::LoadFrames; ++frame) co_await NextFrame();
    loaded_ = true;
    Answer("OnLoadSuccess");
    if (thenShow) Show({});
  }

  Routine WatchView() {
    co_await While([this] { return view_ != nullptr; });
    // An interstitial is good for one showing.
    if (type_ == AdType::Interstitial) loaded_ = false;
    AnswerClosed();
  }

  Object& Open(const JavaArguments& arguments) {
    if (IsStrip()) return OpenStrip();
    if (type_ == AdType::Dialog) return OpenDialog(ReadAlert(arguments));
    return TipCard::Open(FullScreenFormat::Interstitial, deck_->Next()).Owner();
  }

  Object& OpenStrip() const {
    Object& screen = ui::Screen("LegacyAd");
    screen.KeepAcrossScenes();
    screen.sortingOrder = ui::theme::order::Banner;
    TipStrip::Build(AreaUnder(screen, square_), "Strip");
    return screen;
  }

  Object& OpenDialog(Alert alert) {
    if (loaded_) alert.message += (alert.message.empty() ? "" : "\n\n") + LocalizeManager::Get(deck_->Next().text);
    SystemDialogs& dialogs = SystemDialogs::Get();
    Object& dialog = BuildAlert(dialogs.Owner(), alert);
    dialogs.Enqueue(dialog);
    return dialog;
  }

  void AnswerClosed() const {
    Answer("OnCloseStart");
    Answer("OnCloseSuccess");
  }

  // Only a load says whom to answer.
  void Answer(const char* method) const {
    if (!receiver_.empty()) PostJavaMessage({receiver_, method, id_});
  }

  AdType type_;
  std::shared_ptr<TipDeck> deck_;
  std::string receiver_;
  std::string id_;
  Square square_;
  bool loaded_ = false;
  Ref<Object> view_;
  RoutineHandle loading_;
  RoutineHandle showing_;
};

}  // namespace

void RegisterLegacyAds(JavaBridge& java) {
  const auto deck = std::make_shared<TipDeck>();
  for (const Offer& offer : Offers()) {
    if (offer.className.empty()) continue;
    PluginClass::Define(java, AdAndroidJavaObject::InPackage(offer.className))
        .Constructor([type = offer.type, deck](PluginObject& object) {
          const auto ad = std::make_shared<LegacyAd>(type, deck);
          object.Method("load", [ad](const JavaArguments& arguments) { ad->Load(arguments); })
              .Method("show", [ad](const JavaArguments& arguments) { ad->Show(arguments); })
              .Method("close", [ad] { ad->Close(); });
        });
  }
}

}  // namespace desktop
