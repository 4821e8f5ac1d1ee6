/*
 * Stands in for the device and the link opener in tests. The device answers from public fields
 * that are read at the time of each call, so a test can change a fact halfway through. The link
 * opener notes addresses and opens nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/link_opener.h"

// A device whose facts the test sets.
class FakeDevice final : public platform::Device {
 public:
  // FakeServices also reads the model and the identifier when it is built, for the answers of its
  // Java class UserData.
  std::string model = "Test Phone";
  std::string uniqueIdentifier = "test-device";
  std::string systemLanguage = "English";
  // Nothing can be written here. A test that writes sets a TemporaryFolder's path.
  std::string persistentDataFolder = "/dev/null/data";
  bool networkReachable = true;
  float displayScale = 1;
  int safeAreaWidth = 0;
  bool splashScreenFinished = true;

  std::string Model() const override { return model; }
  std::string UniqueIdentifier() const override { return uniqueIdentifier; }
  std::string SystemLanguage() const override { return systemLanguage; }
  std::string PersistentDataFolder() const override { return persistentDataFolder; }
  bool IsNetworkReachable() const override { return networkReachable; }
  float DisplayScale() const override { return displayScale; }
  int SafeAreaWidth() const override { return safeAreaWidth; }
  bool IsSplashScreenFinished() const override { return splashScreenFinished; }
};

class FakeLinkOpener final : public platform::LinkOpener {
 public:
  std::vector<std::string> opened;

  // Reports success, so the caller goes on as if the link had opened.
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};
