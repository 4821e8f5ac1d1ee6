#pragma once

#include <string>

#include "desktop/device/locale.h"
#include "platform/device.h"

namespace desktop {

// "tessik" under the XDG data home. Throws when the environment names no home at all.
std::string DefaultDataFolder();

// The computer as a device. Nothing that it tells identifies the hardware or the user.
class DesktopDevice final : public platform::Device {
 public:
  DesktopDevice(const std::string& dataFolder, Locale locale);

  // The system and the kind of processor, such as "Linux x86_64".
  std::string Model() const override;
  // Random: made at its first use and kept in the data folder.
  std::string UniqueIdentifier() const override;
  std::string SystemLanguage() const override { return locale_.LanguageName(); }
  std::string PersistentDataFolder() const override { return dataFolder_; }
  // The local server and the house ads need no network.
  bool IsNetworkReachable() const override { return true; }
  // The unit is the design pixel, so this follows the window's size.
  float DisplayScale() const override;

 private:
  std::string dataFolder_;
  Locale locale_;
  mutable std::string identifier_;
};

}  // namespace desktop
