#include "online/measurement/firebase_manager.h"

#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "framework/base/debug.h"
#include "online/measurement/adjust_manager.h"
#include "platform/services.h"

using platform::AnalyticsSdk;
using Analytics = FirebaseManager::Analytics;
using Value = AnalyticsSdk::Parameter::Value;

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }

bool CheckEventName(std::string_view name) {
  if (IsBlank(name)) Debug::LogError("Analytics.SendEvent：イベント名ちゃんと入れてね");
  return !IsBlank(name);
}

// None for a type that the service does not take.
std::optional<Value> ToValue(const std::any& given) {
  if (!given.has_value()) return 0;
  if (const auto* held = std::any_cast<int>(&given)) return *held;
  if (const auto* held = std::any_cast<std::int64_t>(&given)) return *held;
  if (const auto* held = std::any_cast<float>(&given)) return static_cast<double>(*held);
  if (const auto* held = std::any_cast<double>(&given)) return *held;
  if (const auto* held = std::any_cast<std::string>(&given)) return *held;
  if (const auto* held = std::any_cast<const char*>(&given)) return std::string(*held);
  return std::nullopt;
}

void Send(std::string_view logName, const std::string& name, const std::vector<Analytics::Parameter>& parameters = {}) {
  Analytics::ShowLog(fmt::format("FirebaseSendEvent: {}", logName));
  if (FirebaseManager::IsInitialized) platform::GetAnalytics().LogEvent(name, parameters);
}

}  // namespace

engine::DateTime FirebaseManager::FirebaseLoginEventSendDateTime() {
  const std::string text = platform::GetStore().GetString(FirebaseLoginEventSendDateTimeKey);
  std::int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && ticks > 0 ? engine::DateTime::FromTicks(ticks) : engine::DateTime();
}

void FirebaseManager::SetFirebaseLoginEventSendDateTime(engine::DateTime time) {
  platform::GetStore().SetString(FirebaseLoginEventSendDateTimeKey, std::to_string(time.Ticks()));
  platform::GetStore().Flush();
}

void Analytics::InitializeAnalytics() {
  if (!IsInitialized) platform::GetAnalytics().SetCollectionEnabled(true);
}

void Analytics::SendEvent(const std::string& name, bool adjust) {
  Debug::Log("SendEvent:" + name);
  if (adjust) AdjustManager::SendEvent(name);
  SendEvent(name, "", {});
}

void Analytics::SendEvent(const std::string& name, const std::string& parameterName, const std::any& parameterValue) {
  if (!CheckEventName(name)) return;
  if (IsBlank(parameterName)) {
    parameterValue.has_value() ? Debug::LogError("Analytics.SendEvent：パラメータ名ちゃんと入れてね")
                               : Send(name, name);
    return;
  }

  const std::optional<Value> value = ToValue(parameterValue);
  const auto print = [](const auto& held) { return fmt::format("{}", held); };
  const std::string valueText = value && parameterValue.has_value() ? std::visit(print, *value) : "";
  ShowLog(fmt::format("FirebaseSendEvent: {}, param={}, value={}", name, parameterName, valueText));
  if (!IsInitialized) return;
  if (value) {
    platform::GetAnalytics().LogEvent(name, {{parameterName, *value}});
  } else {
    Debug::LogError("Analytics.SendEvent：パラメータの値は int/long/float/double/string のどれかにしようね");
  }
}

void Analytics::SendEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  if (CheckEventName(name)) Send(name, name, parameters);
}

void Analytics::SendEventTutorialBegin() { Send("TutorialBegin", AnalyticsSdk::TutorialBeginEvent); }

void Analytics::SendEventTutorialComplete() { Send("TutorialComplete", AnalyticsSdk::TutorialCompleteEvent); }

void Analytics::SetUserId(const std::string& userId) {
  ShowLog("FirebaseSetUserId: " + userId);
  if (IsInitialized) platform::GetAnalytics().SetUserId(userId);
}

void Analytics::SetUserProperty(const std::string& name, const std::string& property) {
  ShowLog(fmt::format("FirebaseSetUserProperty: name={}, property={}", name, property));
  if (IsInitialized) platform::GetAnalytics().SetUserProperty(name, property);
}

void Analytics::ShowLog(std::string_view log) {
  if (IsShownLog) Debug::Log("<color=magenta>{}</color>", log);
}
