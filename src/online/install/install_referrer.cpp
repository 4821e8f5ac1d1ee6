#include "online/install/install_referrer.h"

#include <algorithm>
#include <charconv>

#include "engine/runtime/random.h"
#include "framework/base/debug.h"
#include "framework/web/json_controller.h"
#include "framework/web/service_url.h"
#include "online/install/install_referrer_receiver.h"
#include "platform/http/form.h"
#include "platform/services.h"

using platform::GetStore;

namespace ZV {
namespace {

std::int64_t NumberOrZero(std::string_view text) {
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

// Cuts the last comma and what follows it off the text.
std::int64_t TakeLastNumber(std::string_view& text) {
  const size_t comma = text.rfind(',');
  if (comma == std::string_view::npos) return 0;
  const std::int64_t number = NumberOrZero(text.substr(comma + 1));
  text = text.substr(0, comma);
  return number;
}

// The first reading of the referrer, as it came or escaped, that has a named pair. Empty when neither has.
std::string QueryText(std::string_view referrer) {
  const auto isNamed = [](const NameValue& pair) { return pair.name && !pair.name->empty(); };
  for (const std::string& reading : {std::string(referrer), platform::PercentEncode(referrer)}) {
    const NameValueCollection query = HttpUtility::ParseQueryString(reading);
    if (std::ranges::any_of(query, isNamed)) return HttpUtility::ToQueryString(query);
  }
  return "";
}

// The message is "referrer,click,begin", and is read from its end because the referrer may have commas of its own.
void StoreMessage(std::string_view message) {
  GetStore().SetString(InstallReferrer::BeginKey, std::to_string(TakeLastNumber(message)));
  GetStore().SetString(InstallReferrer::ClickKey, std::to_string(TakeLastNumber(message)));
  GetStore().SetString(InstallReferrer::ReferrerKey, message);
  GetStore().SetString(InstallReferrer::QueryKey, QueryText(message));
}

}  // namespace

bool InstallReferrer::IsRegistered() { return GetStore().GetInt(IsRegisteredKey) == 1; }

std::optional<std::string> InstallReferrer::Referrer() {
  return GetStore().HasKey(ReferrerKey) ? std::optional(GetStore().GetString(ReferrerKey)) : std::nullopt;
}

std::int64_t InstallReferrer::Click() { return NumberOrZero(GetStore().GetString(ClickKey)); }

std::int64_t InstallReferrer::Begin() { return NumberOrZero(GetStore().GetString(BeginKey)); }

std::optional<NameValueCollection> InstallReferrer::Query() {
  const std::string text = GetStore().GetString(QueryKey);
  return text.empty() ? std::nullopt : std::optional(HttpUtility::ParseQueryString(text));
}

void InstallReferrer::Initialize(const std::string& generate_id) {
  if (IsRegistered() || !platform::GetDevice().IsNetworkReachable()) return;
  GetStore().SetInt(IsRegisteredKey, 1);
  GetReferrer([generate_id](const std::string& referrer, std::int64_t click, std::int64_t begin,
                            const auto& /*query*/) { Register(generate_id, referrer, click, begin); });
}

void InstallReferrer::GetReferrer(Fetched onFetched) {
  GetReferrer([onFetched = std::move(onFetched)](const std::string& message) {
    StoreMessage(message);
    if (onFetched) onFetched(Referrer().value_or(""), Click(), Begin(), Query());
  });
}

void InstallReferrer::GetReferrer(std::function<void(const std::string&)> onMessage) {
  const std::string receiver = "InstallReferrerReceiver_" + engine::Random::Guid();
  InstallReferrerReceiver::Create(receiver, std::move(onMessage));
  try {
    platform::GetJava().FindClass(ClassName)->CallStatic("getReferrer",
                                                         {receiver, InstallReferrerReceiver::MethodName});
  } catch (const std::exception& error) {
    Debug::Log("ZV.InstallReferrer.GetReferrer : {}", error.what());
  }
}

void InstallReferrer::Register(const std::string& generate_id, const std::string& referrer, std::int64_t click,
                               std::int64_t begin) {
  if (generate_id.empty()) return;
  // The client hands over no reply that has an error text: that counts as a failure.
  const auto success = [](const Json::JsonBase&) {
    GetStore().SetInt(IsRegisteredKey, 1);
    Debug::Log("リファラ登録成功");
  };
  const auto failure = [] { Debug::LogError("通信失敗"); };
  const Json::JsonController<Json::JsonBase> request(
      Url::InstallReferrer("Register"), success, failure,
      {"generate_id", generate_id, "referrer", referrer, "click", click, "begin", begin});
}

}  // namespace ZV
