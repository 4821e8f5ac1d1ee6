#pragma once

#include <memory>

#include "platform/services.h"
#include "support/fake_device.h"
#include "support/recording_java_class.h"
#include "support/recording_measurement.h"
#include "support/scripted_ads.h"
#include "support/scripted_http.h"

// Installs services that touch neither disk nor network, for as long as it lives: an empty store, the shipped
// configuration with every server at ServerAddress, and an American device whose only Java class is UserData.
class FakeServices {
  // First, because the members below refer into it.
  platform::Services services_;

 public:
  static constexpr const char* ServerAddress = "https://server.test";

  FakeServices() {
    configuration.OverlayFile(TESSIK_SOURCE_DIR "/assets/config.json");
    configuration.servers.PointAllAt(ServerAddress);
    userData.results = {{"getCountryCode", "US"},
                        {"getCountryCodeSim", ""},
                        {"getDeviceModel", device.model},
                        {"getDeviceId", device.uniqueIdentifier},
                        {"getPackageName", configuration.app.packageId},
                        {"getVersionCode", configuration.app.versionCode},
                        {"getVersionName", configuration.app.versionName}};
  }

  void SetCountry(const std::string& code) { userData.results["getCountryCode"] = code; }

  // The reference is good until another class takes the name.
  RecordingJavaClass& AddJavaClass(std::string_view name) {
    const auto added = std::make_shared<RecordingJavaClass>();
    services_.java.Register(name, added);
    return *added;
  }

  platform::Configuration& configuration = services_.configuration;
  platform::Store& store = Install<platform::Store>(services_.store);
  ScriptedHttp& http = Install<ScriptedHttp>(services_.http);
  FakeDevice& device = Install<FakeDevice>(services_.device);
  FakeLinkOpener& links = Install<FakeLinkOpener>(services_.linkOpener);
  ScriptedAds& ads = Install<ScriptedAds>(services_.ads);
  RecordingAnalytics& analytics = Install<RecordingAnalytics>(services_.analytics);
  RecordingAttribution& attribution = Install<RecordingAttribution>(services_.attribution);
  RecordingJavaClass& userData = AddJavaClass("com.zolvane.utility.UserData");

 private:
  template <typename Fake, typename Interface>
  static Fake& Install(std::shared_ptr<Interface>& piece) {
    piece = std::make_shared<Fake>();
    return static_cast<Fake&>(*piece);
  }
};
