#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/legacy/ad_offers.h"

namespace Zolv::Android::Ad {

// In screen pixels, from the top left corner.
struct Square {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// One ad of one network, as an object of the ad plugin; what differs between networks is in Offers. The plugin answers
// with messages to a load's receiver, each with Id as its text. A load that the network doesn't offer does nothing, and
// so does one whose identifiers are missing for want of an AdManager.
class AdAndroidJavaObject {
 public:
  using Result = std::function<void(bool)>;

  static constexpr std::string_view PackageName = "com.zolvane.ad";
  static constexpr std::string_view Split = AlertDialog::Split;
  static std::string InPackage(std::string_view name);

  // Gets false for every call that fails.
  Result Finally;
  // Where the maker's own interstitial leads.
  std::string Url;

  AdAndroidJavaObject(Ad::Company company, Ad::AdType type, Result finally = {}, std::string url = {});

  // Begins a new ad, with a new Id.
  void Initialize(Ad::AdType type, Result finally);

  const std::string& Id() const { return id_; }
  Ad::Company Company() const { return company_; }
  Ad::AdType AdType() const { return type_; }
  // The full name of the network's plugin class for that type of ad.
  std::string ClassName(Ad::AdType type) const;

  // Made at its first use. Null when that fails, and then tried again the next time.
  platform::JavaObjectPtr AJO();
  bool Call(std::string_view method, const platform::JavaArguments& arguments = {});

  // With `show`, the plugin shows the ad as soon as it has it. Times are in seconds.
  void LoadInterstitial(const engine::Object* receiver, bool show, bool progress, float limit, float timeOut);
  void LoadIcon(const engine::Object* receiver, Square square) { Load(Ad::AdType::Icon, receiver, square); }
  void LoadBanner(const engine::Object* receiver, Square square) { Load(Ad::AdType::Banner, receiver, square); }
  void LoadRectangle(const engine::Object* receiver, Square square) { Load(Ad::AdType::Rectangle, receiver, square); }
  void LoadDialog(const engine::Object* receiver) { Send(Ad::AdType::Dialog, receiver, {}); }

  void ShowInterstitial();
  void ShowInterstitial(bool progress, float limit, float timeOut) { Call("show", {progress, limit, timeOut}); }
  void ShowIcon() { Call("show"); }
  void ShowBanner() { Call("show"); }
  void ShowRectangle() { Call("show"); }
  // The dialog's `params` are not sent.
  void ShowDialog(const std::optional<AlertDialog::Paramater>& dialog);

  void Close() { Call("close"); }

 private:
  void Load(Ad::AdType type, const engine::Object* receiver, Square square);
  void Send(Ad::AdType type, const engine::Object* receiver, platform::JavaArguments arguments);
  std::optional<Offer::Extras> ExtrasFor(Ad::AdType type) const;

  Ad::Company company_;
  Ad::AdType type_{};
  std::string id_;
  platform::JavaObjectPtr ajo_;
};

}  // namespace Zolv::Android::Ad
