#include "online/match/mini_game_data_service.h"

#include "framework/android/utility.h"
#include "framework/web/legacy/url.h"
#include "online/service/post.h"

namespace Zolv::WebService {
namespace {

using Players = MiniGameDataService::Players;

// A form that begins with the user's identifier, empty when there is none.
struct UserForm {
  Parameters parameters{Post::Generate_Id, Utility::GenerateId()};

  UserForm& operator()(std::string_view name, const Parameter& value) {
    parameters.insert(parameters.end(), {name, value});
    return *this;
  }
};

JsonOperationPtr Send(Url::Endpoint url, const UserForm& form, const Players& reply) {
  return JsonManager::Send(url, reply.callbacks, form.parameters);
}

JsonOperationPtr Replace(Url::Endpoint url, MiniGameDataService::Record record, const Players& reply) {
  UserForm form;
  form(Post::Country_Code, Utility::CountryCode())(Post::String01, record.userName)(Post::String02, record.string02);
  record.standing.Map(form);
  form(Post::Data, record.data)(Post::App_Ver, Utility::VersionCode())(Post::Model, Utility::DeviceModel());
  return Send(url, form, reply);
}

JsonOperationPtr Update(Url::Endpoint url, std::string_view name, const Parameter& value, const Players& reply) {
  return Service::SendIdentified(Utility::GenerateId(), url, reply.callbacks, UserForm()(name, value).parameters);
}

}  // namespace

JsonOperationPtr MiniGameDataService::InsertMiniGameData(const Record& record, const Players& reply) {
  return Replace(Url::ReplaceMiniGameData, record, reply);
}

JsonOperationPtr MiniGameDataService::InsertMiniGameUser(const Record& record, const Players& reply) {
  return Replace(Url::ReplaceMiniGameDataUserId, record, reply);
}

JsonOperationPtr MiniGameDataService::InsertDebugMiniGameData(Record record, const Numbered<Text, 10>&,
                                                              const Players& reply) {
  const MatchStanding all = record.standing;
  record.standing = {.type = all.type, .level = all.level, .grade = all.grade, .other = all.other};
  return InsertMiniGameData(record, reply);
}

JsonOperationPtr MiniGameDataService::LoadMinigameMatchingData(int type, int level, int grade, const Players& reply) {
  return Send(Url::LoadMinigameMatchingData, UserForm()(Post::Type, type)(Post::Level, level)(Post::Grade, grade),
              reply);
}

JsonOperationPtr MiniGameDataService::LoadMinigameMatchingDataUser(int grade, const Players& reply) {
  return Send(Url::LoadMinigameMatchingDataUserId, UserForm()(Post::Grade, grade), reply);
}

JsonOperationPtr MiniGameDataService::LoadMinigameMatchingDataUserId2(const Text& oppId, int type, int level, int grade,
                                                                      const Players& reply) {
  UserForm form;
  form(Post::Generate_Id_Opp, oppId)(Post::Type, type)(Post::Level, level)(Post::Grade, grade);
  return Send(Url::LoadMinigameMatchingDataUserId2, form, reply);
}

JsonOperationPtr MiniGameDataService::UpdateName(const Text& name, const Players& reply) {
  return Update(Url::UpdateName, Post::String01, name, reply);
}

JsonOperationPtr MiniGameDataService::UpdateGreeting(const Text& comment, const Players& reply) {
  return Update(Url::UpdateGreeting, Post::String02, comment, reply);
}

JsonOperationPtr MiniGameDataService::UpdateIcon(OptionalInt icon, const Players& reply) {
  return Update(Url::UpdateIcon, Post::Icon, icon, reply);
}

JsonOperationPtr MiniGameDataService::LoadRankingHighMiniGame(engine::DateTime updateDate, const Players& reply) {
  return JsonManager::Send(Url::LoadRankingHighMiniGame, reply.callbacks, {Post::Update_Date, updateDate.ToString()});
}

JsonOperationPtr MiniGameDataService::LoadRankingHighMiniGameGrade(int grade, engine::DateTime updateDate,
                                                                   const Players& reply) {
  return JsonManager::Send(Url::LoadRankingHighMiniGameGrade, reply.callbacks,
                           {Post::Grade, grade, Post::Update_Date, updateDate.ToString()});
}

}  // namespace Zolv::WebService
