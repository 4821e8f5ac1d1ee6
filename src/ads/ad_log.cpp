/*
 * Attaches handlers to an ad's events that write a log line for each, starting with the subject.
 */
#include "ads/ad_log.h"

#include "framework/base/debug.h"

void LogAdEvents(platform::Ad& ad, const std::string& subject) {
  // The inner handler owns its finished text. The reference to subject is used only during this
  // call, whereas the handlers may run long after it.
  const auto line = [&subject](const char* text) { return [line = subject + text] { Debug::Log(line); }; };
  ad.onPaid.Add([subject](const platform::AdValue& value) {
    Debug::Log("{} paid {} {}.", subject, value.micros, value.currencyCode);
  });
  ad.onImpression.Add(line(" recorded an impression."));
  ad.onClicked.Add(line(" was clicked."));
  ad.onOpened.Add(line(" full screen content opened."));
  ad.onClosed.Add(line(" full screen content closed."));
}

void LogAdEvents(platform::FullScreenAd& ad, const std::string& subject) {
  // The cast picks the overload for a plain ad; without it this function would call itself without
  // end.
  LogAdEvents(static_cast<platform::Ad&>(ad), subject);
  ad.onFailedToOpen.Add([subject](const std::string& error) {
    Debug::LogError("{} failed to open full screen content with error : {}", subject, error);
  });
}
