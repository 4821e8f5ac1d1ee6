/*
 * Finds an identifier for the device, and keeps that and the user's identifier in the settings
 * store.
 */
#include "framework/android/utility.h"

#include "platform/services.h"

std::string Utility::DeviceId() {
  for (const auto source : {&UserData::DeviceId, &UserData::MacAddress}) {
    // A source that gives none or an empty text passes the turn to the next.
    if (const JavaString id = source(); id && !id->empty()) return *id;
  }
  return platform::GetStore().GetString(DeviceIdKey);
}

void Utility::SetDeviceId(std::string_view id) {
  platform::GetStore().SetString(DeviceIdKey, id);
  platform::GetStore().Flush();
}

std::string Utility::GenerateId() { return platform::GetStore().GetString(GenerateIdKey); }

void Utility::SetGenerateId(const std::optional<std::string>& id) {
  // Having no identifier overwrites the stored one with an empty text; the key isn't deleted.
  platform::GetStore().SetString(GenerateIdKey, id.value_or(""));
}
