#include "online/service/service.h"

#include <fmt/format.h>

#include "framework/android/utility.h"
#include "framework/web/legacy/url.h"
#include "online/service/post.h"
#include "state/scene_flags.h"

namespace Zolv::WebService {
namespace {

// A request without any field would go out as a GET.
Parameters Placeholder() { return {"a", "a"}; }

JsonOperationPtr SendForUser(const std::string& generateId, const std::string& url, const JsonCallbacks& callbacks,
                             Parameters parameters = {}) {
  parameters.insert(parameters.begin(), {Post::GenerateId, generateId});
  return Service::SendIdentified(generateId, url, callbacks, parameters);
}

}  // namespace

JsonOperationPtr Service::SendIdentified(const std::string& generateId, const std::string& url,
                                         const JsonCallbacks& callbacks, const Parameters& parameters) {
  if (!generateId.empty()) return JsonManager::Send(url, callbacks, parameters);
  if (callbacks.failure) callbacks.failure(nullptr);
  if (callbacks.finally) callbacks.finally(nullptr);
  return nullptr;
}

JsonOperationPtr Service::LoadTable(const std::string& url, const JsonCallbacks& callbacks,
                                    const std::vector<int>& id) {
  return JsonManager::Send(url, callbacks, {Post::Id, fmt::to_string(fmt::join(id, "_"))});
}

JsonCallbacks Service::RememberingUser(UserResult result) {
  return AnswerTo<WebService::User>([result = std::move(result)](const WebService::User* answer) {
    user_ = answer ? std::optional(*answer) : std::nullopt;
    if (result) result(answer);
  });
}

JsonOperationPtr Service::LoadMain(JsonResult<Main> result) { return LoadMain(AnswerTo(std::move(result))); }

JsonOperationPtr Service::LoadMain(const JsonCallbacks& callbacks, const std::vector<int>& id) {
  return LoadTable(Url::LoadMain, callbacks, id);
}

JsonOperationPtr Service::LoadMaster(JsonResult<Master> result) { return LoadMaster(AnswerTo(std::move(result))); }

JsonOperationPtr Service::LoadMaster(const JsonCallbacks& callbacks, const std::vector<int>& id) {
  return LoadTable(Url::LoadMaster, callbacks, id);
}

JsonOperationPtr Service::LoadDialog(JsonResult<DialogJsonObject> result) {
  return LoadDialog(AnswerTo(std::move(result)));
}

JsonOperationPtr Service::LoadDialog(const JsonCallbacks& callbacks) {
  return JsonManager::Send(Url::DialogLoadDialog, callbacks, Placeholder());
}

JsonOperationPtr Service::LoadServerTime(JsonCallback success, JsonCallback failure,
                                         std::function<void(engine::DateTime)> result) {
  JsonCallbacks callbacks = AnswerTo<ServerJsonObject>([result = std::move(result)](const ServerJsonObject* answer) {
    if (result) result(answer ? answer->serverTime : engine::DateTime());
  });
  callbacks.success = std::move(success);
  callbacks.failure = std::move(failure);
  return JsonManager::Send(Url::LoadServerTime, callbacks, Placeholder());
}

JsonOperationPtr Service::UserRegister(UserResult result) { return UserRegister(RememberingUser(std::move(result))); }

JsonOperationPtr Service::UserRegister(const JsonCallbacks& callbacks) {
  return UserRegister(Utility::CountryCodeSim(), "", Utility::VersionCode(), Utility::DeviceModel(), callbacks);
}

JsonOperationPtr Service::UserRegister(const Text& countryCode, const Text& userName, int appVer, const Text& model,
                                       const JsonCallbacks& callbacks) {
  return JsonManager::Send(
      Url::UserRegister, callbacks,
      {Post::CountryCode, countryCode, Post::UserName, userName, Post::AppVer, appVer, Post::Model, model});
}

JsonOperationPtr Service::UserLogin(UserResult result) { return UserLogin(RememberingUser(std::move(result))); }

JsonOperationPtr Service::UserLogin(const std::string& generateId, UserResult result) {
  return UserLogin(generateId, Utility::VersionCode(), std::move(result));
}

JsonOperationPtr Service::UserLogin(const std::string& generateId, int appVer, UserResult result) {
  return UserLogin(generateId, appVer, RememberingUser(std::move(result)));
}

JsonOperationPtr Service::UserLogin(const JsonCallbacks& callbacks) {
  return UserLogin(Utility::GenerateId(), Utility::VersionCode(), callbacks);
}

JsonOperationPtr Service::UserLogin(const std::string& generateId, int appVer, const JsonCallbacks& callbacks) {
  return SendForUser(generateId, Url::UserLogin, callbacks, {Post::AppVer, appVer});
}

JsonOperationPtr Service::LoadUserStatus(UserResult success, UserResult failure) {
  return LoadUserStatus(Utility::GenerateId(), {.success = RememberingUser(std::move(success)).finally,
                                                .failure = AnswerTo(std::move(failure)).finally});
}

JsonOperationPtr Service::LoadUserStatus(const std::string& generateId, const JsonCallbacks& callbacks) {
  return SendForUser(generateId, Url::UserLoadStatus, callbacks);
}

JsonOperationPtr Service::UpdateUserName(const Text& userName, UserResult result) {
  return UpdateUserName(userName, RememberingUser(std::move(result)));
}

JsonOperationPtr Service::UpdateUserName(const Text& userName, const JsonCallbacks& callbacks) {
  return UpdateUserName(Utility::GenerateId(), userName, callbacks);
}

JsonOperationPtr Service::UpdateUserName(const std::string& generateId, const Text& userName,
                                         const JsonCallbacks& callbacks) {
  return SendForUser(generateId, Url::UpdateUserName, callbacks, {Post::UserName, userName});
}

JsonOperationPtr Service::UpdateCountryCode(const Text& countryCode, UserResult result) {
  return UpdateCountryCode(countryCode, RememberingUser(std::move(result)));
}

JsonOperationPtr Service::UpdateCountryCode(const Text& countryCode, const JsonCallbacks& callbacks) {
  return UpdateCountryCode(Utility::GenerateId(), countryCode, callbacks);
}

JsonOperationPtr Service::UpdateCountryCode(const std::string& generateId, const Text& countryCode,
                                            const JsonCallbacks& callbacks) {
  return SendForUser(generateId, Url::UpdateCountryCode, callbacks, {Post::CountryCode, countryCode});
}

JsonOperationPtr Service::UpdateInt(int index, int value, const JsonCallbacks& callbacks) {
  return UpdateInt(index, Utility::GenerateId(), value, callbacks);
}

JsonOperationPtr Service::UpdateInt(int index, const std::string& generateId, int value,
                                    const JsonCallbacks& callbacks) {
  if (index < 1 || index > decltype(WebService::User::ints)::Last) return nullptr;
  return SendForUser(generateId, Url::UpdateInt(index), callbacks, {Post::Int(index), value});
}

JsonOperationPtr Service::UpdateUserDailyHistory(const JsonCallbacks& callbacks) {
  return UpdateUserDailyHistory(Utility::GenerateId(), callbacks);
}

JsonOperationPtr Service::UpdateUserDailyHistory(const std::string& generateId, const JsonCallbacks& callbacks) {
  return SendForUser(generateId, Url::UpdateUserDailyHistory, callbacks);
}

JsonOperationPtr Service::InsertCommonHistory(const CommonHistory& history, const JsonCallbacks& callbacks) {
  if (SceneFlags::DataNotSend) return nullptr;
  const Parameters head = WithNumbered({Post::Type, history.type}, "string", history.strings);
  return JsonManager::Send(Url::InsertCommonHistory, callbacks, WithNumbered(head, "int", history.ints));
}

JsonOperationPtr Service::UpdateTblKifu(const Text& string01, const Ints<3>& ints, const JsonCallbacks& callbacks) {
  return JsonManager::Send(Url::UpdateTblKifu, callbacks, WithNumbered({Post::String01, string01}, "int", ints));
}

JsonOperationPtr Service::InsertPlayEvent(const Text& string01, const Ints<23>& ints, const JsonCallbacks& callbacks) {
  return JsonManager::Send(Url::InsertPlayEvent, callbacks, WithNumbered({Post::String01, string01}, "int", ints));
}

JsonOperationPtr Service::AddStageHistoryPlay(int stageId, int stageVer, int playTime, StageResultType resultType,
                                              const Ints<5>& ints, const JsonCallbacks& callbacks) {
  const Parameters head{Post::StageId,  stageId,  Post::StageVer,   stageVer,
                        Post::PlayTime, playTime, Post::ResultType, static_cast<int>(resultType)};
  return JsonManager::Send(Url::AddStageHistoryPlay, callbacks, WithNumbered(head, "int", ints));
}

JsonOperationPtr Service::UpdateStageHistoryContinue(int stageId, int stageVer, const JsonCallbacks& callbacks) {
  return JsonManager::Send(Url::UpdateStageHistoryContinue, callbacks,
                           {Post::StageId, stageId, Post::StageVer, stageVer});
}

}  // namespace Zolv::WebService
