#include "framework/web/user/user_manager.h"

#include <fmt/core.h>

#include "framework/base/debug.h"
#include "framework/web/service_url.h"
#include "framework/web/user/file_extensions.h"
#include "platform/services.h"

namespace ZV::User {
namespace {

constexpr std::string_view File = UserManager::GenerateIdFilePath;

void LogId(std::string_view id) { Debug::Log(fmt::format("GenerateId : {}", id)); }

void LogFileError(const std::exception& error) {
  Debug::Log(fmt::format("GenerateId Write Failure : {}\n{}", File, error.what()));
}

std::string StoredCopy() {
  std::string id = platform::GetStore().GetString(UserManager::GenerateIdKey);
  Debug::Log(id.empty() ? "GenerateId has no stored copy" : "GenerateId has a stored copy");
  if (!id.empty()) LogId(id);
  return id;
}

const std::string& AppVersion() { return platform::GetConfiguration().app.versionName; }

}  // namespace

void UserDto::Map(Zolv::JsonFields& field) {
  field("Id", Id)("GenerateId", GenerateId)("PublicId", PublicId);
  field("GooglePlayGamesId", GooglePlayGamesId)("FacebookUserId", FacebookUserId)("Language", Language)("Name", Name);
  field("InsertDateTime", InsertDateTime)("InsertDate", InsertDate);
  field("UpdateDateTime", UpdateDateTime)("UpdateDate", UpdateDate)("AppVer", AppVer)("Model", Model);
}

std::string UserManager::GenerateId() {
  try {
    if (std::string id = FileExtensions::ReadTextFile(File); !id.empty()) {
      Debug::Log(fmt::format("GenerateId Read : {}", File));
      LogId(id);
      return id;
    }
  } catch (const std::exception& error) {
    LogFileError(error);
  }
  return StoredCopy();
}

void UserManager::SetGenerateId(std::string_view id) {
  LogId(id);
  try {
    FileExtensions::WriteTextFile(File, id);
    const bool written = !FileExtensions::ReadTextFile(File).empty();
    Debug::Log(fmt::format("GenerateId Write {} : {}", written ? "Success" : "Failure", File));
  } catch (const std::exception& error) {
    LogFileError(error);
  }
  platform::GetStore().SetString(GenerateIdKey, id);
  platform::GetStore().Flush();
  StoredCopy();
}

UserManager::Controller UserManager::Register(Controller::Success success, engine::Action failure) {
  const auto keep = [success = std::move(success), failure](const UserJson& reply) {
    if (reply.user.GenerateId.empty()) return failure ? failure() : void();
    SetGenerateId(reply.user.GenerateId);
    if (success) success(reply);
  };
  const platform::Device& device = platform::GetDevice();
  return {Url::User("Register"),
          keep,
          std::move(failure),
          {"language", device.SystemLanguage(), "appVer", AppVersion(), "model", device.Model()}};
}

UserManager::Controller UserManager::Login(Controller::Success success, engine::Action failure) {
  return {Url::User("Login"),
          std::move(success),
          std::move(failure),
          {"generateId", GenerateId(), "appVer", AppVersion(), "model", platform::GetDevice().Model()}};
}

}  // namespace ZV::User
