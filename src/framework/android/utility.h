#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/android/user_data.h"

// What the game knows about the device, the app and who is playing.
class Utility {
  using UserData = Zolv::Android::UserData;
  using JavaString = Zolv::Android::JavaString;

 public:
  static constexpr std::string_view DeviceIdKey = "Utility.DeviceIdKey";
  static constexpr std::string_view GenerateIdKey = "GenerateIdKeySave";

  static JavaString CountryCode() { return UserData::CountryCode(); }
  static JavaString CountryCodeSim() { return UserData::CountryCodeSim(); }
  static JavaString CountryCodeSimOrLanguage() { return UserData::CountryCodeSimOrLanguage(); }

  // By the device's country, not by the language the player has chosen.
  static bool Japanese() { return UserData::IsJapanese(); }
  static bool Chinese() { return UserData::IsCountry("cn"); }
  static bool Taiwan() { return UserData::IsCountry("tw"); }
  static bool Korean() { return UserData::IsCountry("kr"); }
  static bool Russian() { return UserData::IsCountry("ru"); }

  static JavaString DeviceModel() { return UserData::DeviceModel(); }
  // The model stands in, so that no advertising identifier leaves the device.
  static JavaString AdvertisingId() { return UserData::DeviceModel(); }
  static int VersionCode() { return UserData::VersionCode(); }
  static JavaString VersionName() { return UserData::VersionName(); }
  static JavaString SaveStorageDirectory() { return UserData::SaveStorageDirectory(); }
  static JavaString GetDatabasesDirectory(const std::string& dbName) { return UserData::GetDatabasesDirectory(dbName); }

  // The plugin's device identifier, else its hardware address, else the stored one.
  static std::string DeviceId();
  // Stores and flushes.
  static void SetDeviceId(std::string_view id);

  // The user identifier that the game server has issued; empty until it has.
  static std::string GenerateId();
  // Stores without flushing.
  static void SetGenerateId(const std::optional<std::string>& id);
};
