/*
 * Calls the framework's Android classes on top of the plugins registered for the desktop, and
 * checks the facts, link answers and notification log that come back. The fixture registers the
 * plugins first and then spawns the components that work with them. Answers reach a component by
 * method name, not by a direct call, so they can arrive on a later frame.
 */
#include "desktop/plugins/plugins.h"

#include "framework/android/notification.h"
#include "framework/android/screen.h"
#include "framework/android/url_scheme.h"
#include "framework/android/utility.h"
#include "framework/base/debug.h"
#include "support/captured_log.h"
#include "support/scene_test.h"

namespace desktop {
namespace {

using namespace Zolv::Android;
using testing::ElementsAre;
using testing::HasSubstr;

// The bridge hides every failure, so only a call through it shows that both sides agree on names and types.
class PluginsTest : public SceneTest {
 protected:
  PluginsTest() {
    RegisterPlugins(platform::GetJava(), Locale::Parse("ja_JP.UTF-8"));
    Spawn<Screen>();
    Spawn<UrlScheme>();
    Spawn<Notification>();
    Frames();
  }
};

struct Listener : engine::Component {
  // The name has to match the one handed to UrlScheme::Open, or the answer would not find this
  // method.
  Listener() { Answer("Hear", &Listener::Hear); }
  void Hear(const std::string& text) { heard.push_back(text); }

  std::vector<std::string> heard;
};

TEST_F(PluginsTest, FactsComeFromTheLocaleTheDeviceAndTheConfiguration) {
  services.configuration.app.versionCode = 12;
  services.device.persistentDataFolder = "/data";

  EXPECT_EQ(Utility::CountryCodeSimOrLanguage(), "JP");
  EXPECT_EQ(Utility::VersionCode(), 12);
  EXPECT_EQ(Utility::DeviceId(), services.device.uniqueIdentifier);
  EXPECT_EQ(UserData::MacAddress(), "");
  EXPECT_TRUE(UserData::IsExistApplicationFromPackageName(*UserData::PackageName()));
  EXPECT_EQ(Screen::Size().ToString(), "(450, 800)");

  const auto folder =
      platform::GetJava().FindClass("android.os.Environment")->CallStatic("getExternalStorageDirectory");
  // The storage folder is derived from the device's data folder, here /data.
  EXPECT_EQ(std::get<std::string>(std::get<platform::JavaObjectPtr>(folder)->Call("getPath")), "/data/storage");
}

TEST_F(PluginsTest, AnOpenedAddressIsAnsweredOnALaterFrame) {
  const auto& listener = engine::Object::Create("Listener").Add<Listener>();
  UrlScheme::Open("https://example.com/", "a b", &listener.Owner(), "Hear");
  EXPECT_THAT(services.links.opened, ElementsAre("https://example.com/a%20b"));
  // The link is opened at once, but Open returns before Hear has run.
  EXPECT_TRUE(listener.heard.empty());
  Frames();
  EXPECT_THAT(listener.heard, ElementsAre("true"));
}

TEST_F(PluginsTest, TheNotificationScheduleIsKeptAndLogged) {
  const CapturedLog log;
  Debug::SetIsDebugBuild(true);
  Notification::SetNotificationSchedule(4, "", "Come back", "", 1000, 1000);
  Notification::CancelNotificationSchedule(5);
  Notification::CancelNotificationAll();
  Notification::CancelNotificationAll();
  Debug::SetIsDebugBuild(std::nullopt);
  // Only two lines appear: 5 was not scheduled, and the second CancelNotificationAll finds nothing
  // left to cancel.
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("4 is due at 1000"), HasSubstr("4 is cancelled")));
}

}  // namespace
}  // namespace desktop
