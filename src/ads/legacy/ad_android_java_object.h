#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ads/legacy/ad_offers.h"

namespace Zolv::Android::Ad {

// In screen pixels, from the top left corner.
struct Square {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// One ad, as an object of the ad plugin; the subclasses in Networks say whose. The plugin answers with messages to a
// load's receiver, each with Id as its text. A load that the network doesn't offer does nothing, and so does one whose
// identifiers are missing for want of an AdManager.
class AdAndroidJavaObject {
 public:
  using Result = std::function<void(bool)>;

  static constexpr std::string_view PackageName = "com.zolvane.ad";
  static constexpr std::string_view Split = AlertDialog::Split;
  static std::string InPackage(std::string_view name);

  // Gets false for every call that fails.
  Result Finally;

  // The plugin's class for each type of ad, within its package. Empty where the network has none.
  std::string Icon;
  std::string Banner;
  std::string Rectangle;
  std::string Interstitial;
  std::string Dialog;

  // Of no network, so it loads nothing.
  explicit AdAndroidJavaObject(Ad::AdType type, Result finally = {})
      : AdAndroidJavaObject(Ad::Company::None, type, std::move(finally)) {}
  virtual ~AdAndroidJavaObject() = default;

  // Begins a new ad, with a new Id.
  void Initialize(Ad::AdType type, Result finally);

  const std::string& Id() const { return id_; }
  Ad::Company Company() const { return company_; }
  Ad::AdType AdType() const { return type_; }

  // Made at its first use. Null when that fails, and then tried again the next time.
  platform::JavaObjectPtr AJO();
  bool Call(std::string_view method, const platform::JavaArguments& arguments = {});

  // With `show`, the plugin shows the ad as soon as it has it. Times are in seconds.
  void LoadInterstitial(const engine::Object* receiver, bool show, bool progress, float limit, float timeOut);
  void LoadIcon(const engine::Object* receiver, Square square) { Load(Ad::AdType::Icon, receiver, square); }
  void LoadBanner(const engine::Object* receiver, Square square) { Load(Ad::AdType::Banner, receiver, square); }
  void LoadRectangle(const engine::Object* receiver, Square square) { Load(Ad::AdType::Rectangle, receiver, square); }
  void LoadDialog(const engine::Object* receiver) { Send(Ad::AdType::Dialog, receiver, {}); }

  virtual void ShowInterstitial() { Call("show"); }
  void ShowInterstitial(bool progress, float limit, float timeOut) { Call("show", {progress, limit, timeOut}); }
  void ShowIcon() { Call("show"); }
  void ShowBanner() { Call("show"); }
  void ShowRectangle() { Call("show"); }
  // The dialog's `params` are not sent.
  void ShowDialog(const std::optional<AlertDialog::Paramater>& dialog);

  void Close() { Call("close"); }

 protected:
  // Takes the class names of that network's offers.
  AdAndroidJavaObject(Ad::Company company, Ad::AdType type, Result finally);

  // What a load of that type carries last. None when there is no such load.
  virtual std::optional<Offer::Extras> ExtrasFor(Ad::AdType type) const;

 private:
  std::string& ClassName(Ad::AdType type);
  void Load(Ad::AdType type, const engine::Object* receiver, Square square);
  void Send(Ad::AdType type, const engine::Object* receiver, platform::JavaArguments arguments);

  Ad::Company company_;
  Ad::AdType type_{};
  std::string id_;
  platform::JavaObjectPtr ajo_;
};

}  // namespace Zolv::Android::Ad
