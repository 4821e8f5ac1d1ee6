#pragma once

#include <string>

#include "framework/android/android_base.h"

namespace Zolv::Android::Analytics {

// Sends events and screen views through the plugin's analytics class.
class AnalyticsManager : public AndroidBase<AnalyticsManager> {
 public:
  // The tracking identifier. Nothing is sent while it is empty.
  std::string id;

  std::string_view ClassName() const override { return "com.zolvane.analytics.AnalyticsManager"; }

  static std::string Id();
  static void SendEvent(const std::string& category, const std::string& action, const std::string& label);
  static void SendScreenView(const std::string& page);

 private:
  static bool CanSend();
};

class AnalyticsButton : public engine::Component {
 public:
  std::string category = "Title";
  std::string action = "Click";
  std::string label = "Title_Play";

  void OnClick() { AnalyticsManager::SendEvent(category, action, label); }
};

// Counts a view each time its object is shown.
class AnalyticsPageView : public engine::Component {
 public:
  std::string page = "Title";

 protected:
  void OnEnable() override { AnalyticsManager::SendScreenView(page); }
};

}  // namespace Zolv::Android::Analytics
