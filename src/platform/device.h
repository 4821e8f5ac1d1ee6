#pragma once

#include <string>

namespace platform {

// Facts about what the game runs on. Those about the app itself, such as its version, are in the Configuration.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string Model() const = 0;
  // The same at every start of one installation.
  virtual std::string UniqueIdentifier() const = 0;
  // The English name: "Japanese", "English", "ChineseSimplified", "ChineseTraditional", ... or "Unknown".
  virtual std::string SystemLanguage() const = 0;
  // Private to the game, absolute, and without a closing slash.
  virtual std::string PersistentDataFolder() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  // Pixels to one density-independent unit.
  virtual float DisplayScale() const = 0;
  // In pixels, of the part of the screen that no notch or corner cuts into; 0 where nothing does.
  virtual int SafeAreaWidth() const { return 0; }
  virtual bool IsSplashScreenFinished() const { return true; }
};

}  // namespace platform
