/*
 * Asks the Java plugin class for facts about the device and the app, and turns failures into plain
 * values. Text getters go through TextFact, which settles the type and the fallback, to Fact,
 * which calls UserData::CallStatic. Two kinds of failure stay apart on the way: a failed call is
 * settled inside CallStatic, while an unreachable class surfaces as a JavaError that Fact catches.
 */
#include "framework/android/user_data.h"

#include <algorithm>
#include <cctype>

#include "platform/services.h"

namespace Zolv::Android {
namespace {

// Result is deduced from the fallback, so -1 asks for an int and false for a bool.
template <typename Result>
Result Fact(Result withoutClass, std::string_view methodName, const platform::JavaArguments& args = {}) {
  try {
    return UserData::CallStatic<Result>(methodName, args);
  } catch (const platform::JavaError&) {
    return withoutClass;
  }
}

JavaString TextFact(std::string_view methodName, const platform::JavaArguments& args = {}) {
  // The type is spelled out because a bare "" would be deduced as a character pointer.
  return Fact<JavaString>("", methodName, args);
}

}  // namespace

JavaString UserData::CountryCode() { return TextFact("getCountryCode"); }
JavaString UserData::CountryCodeSim() { return TextFact("getCountryCodeSim"); }

JavaString UserData::CountryCodeSimOrLanguage() {
  const JavaString sim = CountryCodeSim();
  // A missing answer and an empty one both fall through to CountryCode.
  return sim && !sim->empty() ? sim : CountryCode();
}

bool UserData::IsCountry(std::string_view lowerCaseCode) {
  const JavaString code = CountryCode();
  // Lowers the device's code alone: a device's "JP" matches "jp", but an argument of "JP" can't
  // match. Taking the character as unsigned keeps std::tolower defined for bytes above 127.
  return code && std::ranges::equal(*code, lowerCaseCode, {}, [](unsigned char c) { return std::tolower(c); });
}

JavaString UserData::DeviceModel() { return TextFact("getDeviceModel"); }
JavaString UserData::DeviceId() { return TextFact("getDeviceId"); }
JavaString UserData::MacAddress() { return TextFact("getMacAddress"); }
JavaString UserData::AdvertisingId() { return TextFact("getAdvertisingId"); }

JavaString UserData::PackageName() { return TextFact("getPackageName"); }
int UserData::VersionCode() { return Fact(-1, "getVersionCode"); }
JavaString UserData::VersionName() { return TextFact("getVersionName"); }

JavaString UserData::ExternalStorageDirectory() { return TextFact("getExternalStorageDirectory"); }
JavaString UserData::SaveStorageDirectory() { return TextFact("getSaveStorageDirectory"); }
JavaString UserData::GetDatabasesDirectory(const std::string& dbName) {
  return TextFact("getDatabasesDirectory", {dbName});
}

bool UserData::IsExistApplicationFromApplicationName(const std::string& applicationName) {
  return Fact(false, "isExistApplicationFromApplicationName", {applicationName});
}

bool UserData::IsExistApplicationFromPackageName(const std::string& packageName) {
  return Fact(false, "isExistApplicationFromPackageName", {packageName});
}

std::shared_ptr<platform::JavaClass> UserData::AJC() { return platform::GetJava().FindClass(ClassName); }

void UserData::CallStatic(std::string_view methodName, const platform::JavaArguments& args) {
  // AJC runs inside the callback here, so an unreachable class is absorbed like a failed call
  // instead of reaching the caller.
  ResultOrDefault<void>([&] { return AJC()->CallStatic(methodName, args); });
}

}  // namespace Zolv::Android
