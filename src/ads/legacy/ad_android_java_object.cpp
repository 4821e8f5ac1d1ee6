/*
 * Turns loads, shows and closes into calls on one Java object of the ad plugin. A load goes
 * through Send, which puts the receiver's name and the id in front of the load's own arguments and
 * the network's extras behind them. The calls then pass through Call, which makes the object when
 * it is first needed and reports a failure to Finally.
 */
#include "ads/legacy/ad_android_java_object.h"

#include <array>

#include "ads/legacy/ad_manager.h"
#include "engine/runtime/random.h"

namespace Zolv::Android::Ad {
namespace {

void LogMissing(std::string_view operation, std::string_view name) {
  Debug::Log("Zolv.Android.Ad.AdController.AdAndroidJavaObject.{} : \"{}\" not exist.", operation, name);
}

}  // namespace

std::string AdAndroidJavaObject::InPackage(std::string_view name) { return fmt::format("{}.{}", PackageName, name); }

AdAndroidJavaObject::AdAndroidJavaObject(Ad::Company company, Ad::AdType type, Result finally) : company_(company) {
  for (const Offer& offer : Offers()) {
    if (offer.company == company) ClassName(offer.type) = offer.className;
  }
  Initialize(type, std::move(finally));
}

void AdAndroidJavaObject::Initialize(Ad::AdType type, Result finally) {
  type_ = type;
  Finally = std::move(finally);
  // Plugin messages carry the id, so those for the ad before no longer match this object.
  id_ = engine::Random::Guid();
}

std::string& AdAndroidJavaObject::ClassName(Ad::AdType type) {
  // The enum's value is the index, so the array must keep the order of AdType; at() throws for a
  // value past the last entry.
  return *std::array{&Icon, &Banner, &Rectangle, &Interstitial, &Dialog}.at(static_cast<std::size_t>(type));
}

platform::JavaObjectPtr AdAndroidJavaObject::AJO() {
  if (ajo_) return ajo_;
  const std::string className = InPackage(ClassName(type_));
  try {
    ajo_ = platform::GetJava().FindClass(className)->New();
  } catch (const std::exception&) {
    LogMissing("AJO", className);
  }
  return ajo_;
}

bool AdAndroidJavaObject::Call(std::string_view method, const platform::JavaArguments& arguments) {
  if (const platform::JavaObjectPtr object = AJO()) {
    try {
      object->Call(method, arguments);
      return true;
    } catch (const std::exception&) {
      LogMissing("Call", InPackage(method));
    }
  }
  // A copy, and the last thing done: the owner may answer by dropping this object.
  if (const Result finally = Finally) finally(false);
  return false;
}

void AdAndroidJavaObject::LoadInterstitial(const engine::Object* receiver, bool show, bool progress, float limit,
                                           float timeOut) {
  Send(Ad::AdType::Interstitial, receiver, {show, progress, limit, timeOut});
}

void AdAndroidJavaObject::Load(Ad::AdType type, const engine::Object* receiver, Square square) {
  Send(type, receiver, {square.left, square.top, square.right, square.bottom});
}

void AdAndroidJavaObject::Send(Ad::AdType type, const engine::Object* receiver, platform::JavaArguments arguments) {
  const std::optional<Offer::Extras> extras = ExtrasFor(type);
  // Returns without telling Finally, which hears only of failed calls.
  if (!extras) return;
  // A banner sends name, id, left, top, right, bottom, extras; a dialog only name, id, extras.
  arguments.insert(arguments.begin(), {NameOf(receiver), id_});
  arguments.emplace_back(AlertDialog::Join(*extras));
  Call("load", arguments);
}

std::optional<Offer::Extras> AdAndroidJavaObject::ExtrasFor(Ad::AdType type) const {
  const Offer* offer = FindOffer(type, company_);
  if (!offer || !offer->extras) return std::nullopt;
  const AdInfomation* info = AdManager::AdInfomationData();
  return info ? std::optional(offer->extras(*info)) : std::nullopt;
}

void AdAndroidJavaObject::ShowDialog(const std::optional<AlertDialog::Paramater>& dialog) {
  // Without a dialog nothing is called, so Finally isn't told either.
  if (dialog) Call("show", AlertDialog::Describe(*dialog));
}

}  // namespace Zolv::Android::Ad
