/*
 * Defines the Java classes that the game calls on a phone, answering from the device, the
 * configuration, the log or a small schedule. RegisterPlugins runs one function per group of
 * classes, and each binds method names to handlers. The handlers outlive these functions, so what
 * they capture is held by value or by shared pointer. Those that report back to the game do so by
 * posting a message to the object and method that the caller names.
 */
#include "desktop/plugins/plugins.h"

#include <fmt/core.h>

#include "desktop/dialogs/dialog_plugins.h"
#include "desktop/plugins/notification_schedule.h"
#include "engine/runtime/application.h"
#include "framework/base/debug.h"
#include "platform/java/java_message.h"
#include "platform/java/plugin_class.h"
#include "platform/services.h"

namespace desktop {
namespace {

using platform::JavaBridge;
using platform::PluginClass;
using Text = const std::string&;

const platform::Configuration::App& App() { return platform::GetConfiguration().app; }
std::string DataFolder() { return platform::GetDevice().PersistentDataFolder(); }

// What a phone shares between its apps stays inside the data folder here.
std::string ExternalStorage() { return DataFolder() + "/storage"; }

// The country is copied into its handler at registration, so the locale need not outlive this call
// and later changes to it have no effect. The other values are looked up at each call.
void RegisterUserData(JavaBridge& java, const Locale& locale) {
  const auto notAvailable = [] { return ""; };
  PluginClass::Define(java, "com.zolvane.utility.UserData")
      .Static("getCountryCode", [country = locale.country] { return country; })
      .Static("getCountryCodeSim", notAvailable)
      .Static("getDeviceModel", [] { return platform::GetDevice().Model(); })
      .Static("getDeviceId", [] { return platform::GetDevice().UniqueIdentifier(); })
      .Static("getMacAddress", notAvailable)
      .Static("getAdvertisingId", notAvailable)
      .Static("getPackageName", [] { return App().packageId; })
      .Static("getVersionCode", [] { return App().versionCode; })
      .Static("getVersionName", [] { return App().versionName; })
      .Static("getExternalStorageDirectory", &ExternalStorage)
      .Static("getSaveStorageDirectory", &DataFolder)
      .Static("getDatabasesDirectory", [](Text name) { return DataFolder() + "/databases/" + name; })
      .Static("isExistApplicationFromApplicationName", [](Text name) { return name == App().productName; })
      .Static("isExistApplicationFromPackageName", [](Text name) { return name == App().packageId; });
}

void RegisterEnvironment(JavaBridge& java) {
  // Java returns a file object here, not a string, so each call makes a small object whose only
  // method is getPath. It gives the same folder as the user data class does.
  PluginClass::Define(java, "android.os.Environment").Static("getExternalStorageDirectory", [] {
    auto folder = std::make_shared<platform::PluginObject>();
    folder->Method("getPath", &ExternalStorage);
    return platform::JavaObjectPtr(std::move(folder));
  });
}

void RegisterUrlScheme(JavaBridge& java) {
  // The result does not come back as a return value: it is posted as the text "true" or "false",
  // which the receiving method has to compare as text.
  PluginClass::Define(java, "com.zolvane.utility.UrlScheme").Static("open", [](Text url, Text object, Text method) {
    const bool opened = platform::GetLinkOpener().Open(url);
    platform::PostJavaMessage({object, method, opened ? "true" : "false"});
  });
}

// The window is the whole screen, and has no system bars to hide.
void RegisterScreen(JavaBridge& java) {
  // Width and height travel in one string joined by an underscore, so 1920 by 1080 becomes
  // "1920_1080". It is measured at each call, and so follows a change of size.
  const auto size = [] {
    const engine::PixelSize pixels = engine::Application::ScreenSize();
    return fmt::format("{}_{}", pixels.width, pixels.height);
  };
  PluginClass::Define(java, "com.zolvane.utility.Screen")
      .Static("getFullScreenSize", size)
      .Static("setSystemUiVisibility", [](int /*view*/) {});
}

void RegisterNotification(JavaBridge& java) {
  // One schedule serves all four methods. Their handlers share its ownership, which keeps it alive
  // after this function returns.
  const auto schedule = std::make_shared<NotificationSchedule>();
  // The parameters must keep the order and number of the Java method's, so the unused ticker and
  // the last number stay in the list.
  const auto add = [schedule](int id, Text /*ticker*/, Text title, Text text, std::int64_t when, std::int64_t) {
    schedule->Add(id, {title, text, when});
  };
  PluginClass::Define(java, "com.zolvane.notification.Notification")
      .Method("setNotificationSchedule", add)
      .Method("cancelNotificationSchedule", [schedule](int id) { schedule->Cancel(id); })
      .Method("cancelNotification", [schedule](int id) { schedule->Cancel(id); })
      .Method("cancelNotificationAll", [schedule] { schedule->CancelAll(); });
}

void RegisterAnalytics(JavaBridge& java) {
  const auto event = [](Text id, Text category, Text action, Text label) {
    Debug::Log("analytics {}: event {} / {} / {}", id, category, action, label);
  };
  const auto view = [](Text id, Text page) { Debug::Log("analytics {}: view of {}", id, page); };
  PluginClass::Define(java, "com.zolvane.analytics.AnalyticsManager")
      .Static("sendEvent", event)
      .Static("sendScreenView", view);
}

// No store link leads to a desktop installation, so there is no referrer and neither of its two times.
void RegisterInstallReferrer(JavaBridge& java) {
  PluginClass::Define(java, "com.zolvane.installreferrer.InstallReferrer")
      .Static("getReferrer", [](Text object, Text method) {
        platform::PostJavaMessage({object, method, ",0,0"});
      });
}

}  // namespace

void RegisterPlugins(JavaBridge& java, const Locale& locale) {
  RegisterUserData(java, locale);
  RegisterEnvironment(java);
  RegisterUrlScheme(java);
  RegisterScreen(java);
  RegisterNotification(java);
  RegisterAnalytics(java);
  RegisterInstallReferrer(java);
  RegisterDialogPlugins(java);
}

}  // namespace desktop
