/*
 * Passes events and screen views to Java with the tracking identifier in front, and drops them
 * while CanSend refuses.
 */
#include "framework/android/analytics_manager.h"

namespace Zolv::Android::Analytics {

std::string AnalyticsManager::Id() {
  const AnalyticsManager* self = Instance();
  return self ? self->id : std::string();
}

// The identifier is tested first, so while it is empty no Java object is made here.
bool AnalyticsManager::CanSend() { return !Id().empty() && ExistAndroidJavaObject(); }

void AnalyticsManager::SendEvent(const std::string& category, const std::string& action, const std::string& label) {
  if (CanSend()) CallStatic("sendEvent", {Id(), category, action, label});
}

void AnalyticsManager::SendScreenView(const std::string& page) {
  if (CanSend()) CallStatic("sendScreenView", {Id(), page});
}

}  // namespace Zolv::Android::Analytics
