/*
 * Turns a screen title or an event into one GET request whose URL carries the hit. LogScreen and
 * LogEvent encode their texts into fields, Send puts these behind a prepared address, and Thread
 * polls the request once a frame until it is done. The two static addresses, one for each hit
 * type, are built at the first hit of their type and shared by the later ones.
 */
#include "online/measurement/google_analytics.h"

#include "engine/runtime/application.h"
#include "framework/base/debug.h"
#include "platform/services.h"

using platform::PercentEncode;

namespace ZV {

GoogleAnalytics::GoogleAnalytics() : trackingId(platform::GetConfiguration().trackingId) {}

GoogleAnalytics* GoogleAnalytics::Instance() {
  // A failed search is not remembered, so it is repeated at the next call.
  if (!instance_) instance_ = engine::Find<GoogleAnalytics>();
  return instance_;
}

void GoogleAnalytics::LogScreen(const std::string& title) {
  Send(screenUrl_, "appview", "cd=" + PercentEncode(title), "LogEvent : title=" + title);
}

void GoogleAnalytics::LogEvent(const std::string& eventName, const std::string& description) {
  Send(eventUrl_, "event", fmt::format("ec={}&ea={}", PercentEncode(eventName), PercentEncode(description)),
       fmt::format("LogEvent : eventName={}, description={}", eventName, description));
}

std::string GoogleAnalytics::AddressFor(std::string_view hitType) const {
  const platform::Configuration& configuration = platform::GetConfiguration();
  const platform::Device& device = platform::GetDevice();
  const engine::PixelSize screen = engine::Application::ScreenSize();
  return fmt::format("{}/collect?v=1&ul={}&t={}&sr={}x{}&an={}&a=448166238&tid={}&aid={}&cid={}&_u=.sB&av={}&_v=ma1b3",
                     configuration.servers.measurement, PercentEncode(device.SystemLanguage()), hitType, screen.width,
                     screen.height, PercentEncode(configuration.app.productName), trackingId,
                     configuration.app.packageId, PercentEncode(device.UniqueIdentifier()),
                     configuration.app.versionName);
}

void GoogleAnalytics::Send(std::string& address, std::string_view hitType, std::string_view fields,
                           std::string summary) {
  GoogleAnalytics* sender = Instance();
  if (!sender) return;
  // Language, screen size and tracking identifier are frozen here: a change after the first hit of
  // a type no longer reaches its address.
  if (address.empty()) address = sender->AddressFor(hitType);
  const auto log = [summary = std::move(summary)](const std::string& error) {
    error.empty() ? Debug::Log(summary) : Debug::LogError("{}\nerror : {}", summary, error);
  };
  sender->StartRoutine(Thread(fmt::format("{}&{}&qt=2500&z=185", address, fields), log));
}

// Takes its arguments by value because the routine runs on over later frames, when the strings in
// Send are gone.
engine::Routine GoogleAnalytics::Thread(std::string url, std::function<void(const std::string&)> onDone) {
  Debug::Log(url);
  const std::unique_ptr<platform::HttpRequest> request = platform::GetHttp().Get(url);
  while (!request->Poll()) co_await engine::NextFrame();
  if (onDone) onDone(request->Poll()->error);
}

}  // namespace ZV
