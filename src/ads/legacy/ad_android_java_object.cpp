#include "ads/legacy/ad_android_java_object.h"

#include "ads/legacy/ad_manager.h"
#include "engine/runtime/random.h"

namespace Zolv::Android::Ad {
namespace {

void LogMissing(std::string_view operation, std::string_view name) {
  Debug::Log("Zolv.Android.Ad.AdController.AdAndroidJavaObject.{} : \"{}\" not exist.", operation, name);
}

}  // namespace

std::string AdAndroidJavaObject::InPackage(std::string_view name) { return fmt::format("{}.{}", PackageName, name); }

AdAndroidJavaObject::AdAndroidJavaObject(Ad::Company company, Ad::AdType type, Result finally, std::string url)
    : Url(std::move(url)), company_(company) {
  Initialize(type, std::move(finally));
}

void AdAndroidJavaObject::Initialize(Ad::AdType type, Result finally) {
  type_ = type;
  Finally = std::move(finally);
  id_ = engine::Random::Guid();
}

std::string AdAndroidJavaObject::ClassName(Ad::AdType type) const {
  const Offer* offer = FindOffer(type, company_);
  return InPackage(offer ? offer->className : "");
}

platform::JavaObjectPtr AdAndroidJavaObject::AJO() {
  try {
    if (!ajo_) ajo_ = platform::GetJava().FindClass(ClassName(type_))->New();
  } catch (const std::exception&) {
    LogMissing("AJO", ClassName(type_));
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
  if (!extras) return;
  arguments.insert(arguments.begin(), {NameOf(receiver), id_});
  arguments.emplace_back(AlertDialog::Join(*extras));
  Call("load", arguments);
}

std::optional<Offer::Extras> AdAndroidJavaObject::ExtrasFor(Ad::AdType type) const {
  if (company_ == Ad::Company::Zolvane && type == Ad::AdType::Interstitial) return Offer::Extras{Url};
  const Offer* offer = FindOffer(type, company_);
  if (!offer || !offer->extras) return std::nullopt;
  const AdInfomation* info = AdManager::AdInfomationData();
  return info ? std::optional(offer->extras(*info)) : std::nullopt;
}

void AdAndroidJavaObject::ShowInterstitial() {
  if (company_ != Ad::Company::AppliPromotion) Call("show");
}

void AdAndroidJavaObject::ShowDialog(const std::optional<AlertDialog::Paramater>& dialog) {
  if (dialog) Call("show", AlertDialog::Describe(*dialog));
}

}  // namespace Zolv::Android::Ad
