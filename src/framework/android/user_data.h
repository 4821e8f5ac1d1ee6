#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/android/java_result.h"

namespace Zolv::Android {

// Facts about the device and the installed app, asked of the plugin at every use. A call that fails gives none, 0 or
// false; without the plugin class a fact is empty, -1 or false.
class UserData {
 public:
  static constexpr std::string_view ClassName = "com.zolvane.utility.UserData";
  static constexpr bool Skip = false;

  // Two letters, in either case.
  static JavaString CountryCode();
  // Empty without a SIM card.
  static JavaString CountryCodeSim();
  static JavaString CountryCodeSimOrLanguage();
  // Whether CountryCode is `lowerCaseCode`, whatever its own case.
  static bool IsCountry(std::string_view lowerCaseCode);
  static bool IsJapanese() { return IsCountry("jp"); }

  static JavaString DeviceModel();
  static JavaString DeviceId();
  static JavaString MacAddress();
  static JavaString AdvertisingId();

  static JavaString PackageName();
  static int VersionCode();
  static JavaString VersionName();

  static JavaString ExternalStorageDirectory();
  static JavaString SaveStorageDirectory();
  static JavaString GetDatabasesDirectory(const std::string& dbName);

  static bool IsExistApplicationFromApplicationName(const std::string& applicationName);
  static bool IsExistApplicationFromPackageName(const std::string& packageName);

  // Throws JavaError when the class can't be reached.
  static std::shared_ptr<platform::JavaClass> AJC();

  // A call that fails gives the default; an unreachable class throws, unless no result is asked for.
  template <typename Result>
  static Result CallStatic(std::string_view methodName, const platform::JavaArguments& args = {}) {
    const auto javaClass = AJC();
    return ResultOrDefault<Result>([&] { return javaClass->CallStatic(methodName, args); });
  }
  static void CallStatic(std::string_view methodName, const platform::JavaArguments& args = {});
};

}  // namespace Zolv::Android
