#include "online/measurement/adjust_manager.h"

#include <array>

#include <fmt/core.h>

#include "framework/base/debug.h"
#include "platform/services.h"

namespace {

// The event comes without its token.
void Track(std::string_view eventName, platform::AttributionSdk::Event event) {
  AdjustManager::ShowLog(fmt::format("AdjustSendEvent: {}", eventName));
  const auto& tokens = AdjustManager::EventTokens();
  if (const auto row = tokens.find(eventName); row != tokens.end()) event.token = row->second;

  platform::GetAttribution().IsEnabled([event = std::move(event)](bool enabled) {
    if (!enabled) {
      AdjustManager::ShowLog("Adjustが有効ではありません。");
    } else if (!event.token.empty()) {
      platform::GetAttribution().TrackEvent(event);
    }
  });
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& AdjustManager::EventTokens() {
  static const std::map<std::string, std::string, std::less<>> tokens{
      {"first_open", "qz01ka"},
      {"Login_8_24", "qz02kb"},
      {"play_saved_kifu", "qz03kc"},
      {"start_tsumego1_stage1", "qz04kd"},
      {"start_tsumego1_stage10", "qz05ke"},
      {"start_tsumego1_stage100", "qz06kf"},
      {"start_tsumego1_stage15", "qz07kg"},
      {"start_tsumego1_stage2", "qz08kh"},
      {"start_tsumego1_stage20", "qz09ki"},
      {"start_tsumego1_stage200", "qz10kj"},
      {"start_tsumego1_stage3", "qz11kk"},
      {"start_tsumego1_stage30", "qz12kl"},
      {"start_tsumego1_stage300", "qz13km"},
      {"start_tsumego1_stage4", "qz14kn"},
      {"start_tsumego1_stage40", "qz15ko"},
      {"start_tsumego1_stage400", "qz16kp"},
      {"start_tsumego1_stage5", "qz17kq"},
      {"start_tsumego1_stage50", "qz18kr"},
      {"start_tsumego1_stage500", "qz19ks"},
      {"start_tsumego1_stage600", "qz20kt"},
      {"start_tsumego3_stage1", "qz21ku"},
      {"start_tsumego3_stage10", "qz22kv"},
      {"start_tsumego3_stage100", "qz23kw"},
      {"start_tsumego3_stage15", "qz24kx"},
      {"start_tsumego3_stage2", "qz25ky"},
      {"start_tsumego3_stage20", "qz26kz"},
      {"start_tsumego3_stage200", "qz27ma"},
      {"start_tsumego3_stage3", "qz28mb"},
      {"start_tsumego3_stage30", "qz29mc"},
      {"start_tsumego3_stage300", "qz30md"},
      {"start_tsumego3_stage4", "qz31me"},
      {"start_tsumego3_stage40", "qz32mf"},
      {"start_tsumego3_stage400", "qz33mg"},
      {"start_tsumego3_stage5", "qz34mh"},
      {"start_tsumego3_stage50", "qz35mi"},
      {"start_tsumego3_stage500", "qz36mj"},
      {"start_tsumego3_stage600", "qz37mk"},
      {"start_tsumego5_stage1", "qz38ml"},
      {"start_tsumego5_stage10", "qz39mm"},
      {"start_tsumego5_stage100", "qz40mn"},
      {"start_tsumego5_stage15", "qz41mo"},
      {"start_tsumego5_stage2", "qz42mp"},
      {"start_tsumego5_stage20", "qz43mq"},
      {"start_tsumego5_stage200", "qz44mr"},
      {"start_tsumego5_stage3", "qz45ms"},
      {"start_tsumego5_stage30", "qz46mt"},
      {"start_tsumego5_stage300", "qz47mu"},
      {"start_tsumego5_stage4", "qz48mv"},
      {"start_tsumego5_stage40", "qz49mw"},
      {"start_tsumego5_stage400", "qz50mx"},
      {"start_tsumego5_stage5", "qz51my"},
      {"start_tsumego5_stage50", "qz52mz"},
      {"start_tsumego5_stage500", "qz53pa"},
      {"start_tsumego5_stage600", "qz54pb"},
      {"tap_next_level", "qz55pc"},
      {"tap_rematch", "qz56pd"},
      {"tap_start", "qz57pe"},
      {"tap_start_game", "qz58pf"},
  };
  return tokens;
}

void AdjustManager::SendEvent(std::string_view eventName) {
  if (EventTokens().contains(eventName)) Track(eventName, {});
}

void AdjustManager::Purchase(double price, const std::string& transactionId, const std::string& currency) {
  Track("adjust_purchase", {.revenue = {{price, currency}}, .transactionId = transactionId});
}

void AdjustManager::OnPaidEvent(const platform::AdValue& adValue, OnPaidEventType type) {
  constexpr std::array TypeNames{"Banner", "Interstitial", "Reward"};
  ReportAdRevenue(adValue, TypeNames.at(static_cast<size_t>(type)));
}

void AdjustManager::ReportAdRevenue(const platform::AdValue& adValue, std::string_view label) {
  constexpr float MicrosPerUnit = 1'000'000;
  const float amount = static_cast<float>(adValue.micros) / MicrosPerUnit;
  platform::GetAttribution().TrackAdRevenue("admob_sdk", {amount, adValue.currencyCode});
  Debug::Log("Adjust trackAdRevenue(AdMob {}) : Value{}, CurrencyCode {}", label, amount, adValue.currencyCode);
}

void AdjustManager::ShowLog(std::string_view log) {
  if (IsShownLog) Debug::Log("<color=cyan>{}</color>", log);
}
