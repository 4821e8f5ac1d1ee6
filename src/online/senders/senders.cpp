/*
 * Turns three kinds of row into named request fields and wraps each in a controller for its own
 * endpoint. Each Send takes over the two callbacks by move and returns the controller to its
 * caller. The field names are spelled out here and do not follow the members, so renaming a member
 * leaves the request as it was.
 */
#include "online/senders/senders.h"

#include "framework/web/legacy/url.h"

namespace ZV {
namespace {

constexpr Zolv::Url::Endpoint UserDataUrl{"/Tessik/UserData/Send"};
constexpr Zolv::Url::Endpoint PlayDataUrl{"/Tessik/playData/Send"};
constexpr Zolv::Url::Endpoint PlayDataStageUrl{"/Tessik/playDataStage/Send"};

}  // namespace

auto UserData::UserDataManager::Send(const UserData& row, Controller::Success success, engine::Action failure)
    -> Controller {
  // The four numbers go in as numbered "int" fields with the named ones. Of the row's other
  // members, public_id, language and referrerType are left out, while name is listed even when the
  // caller did not set it, as in UserDataSend.
  Zolv::Parameters fields = Zolv::WithNumbered(
      {"generate_id", row.generate_id, "appVer", row.appVer, "model", row.model, "name", row.name}, "int", row.ints);
  fields.insert(fields.end(), {"string01", row.string01});
  return {UserDataUrl, std::move(success), std::move(failure), std::move(fields)};
}

// clang-format off
auto PlayData::PlayDataManager::Send(const PlayData& row, Controller::Success success, engine::Action failure)
    -> Controller {
  // Names and values alternate in this list, so a new field needs both, side by side.
  return {PlayDataUrl, std::move(success), std::move(failure),
          {"generate_id", row.generate_id,
           "ai_level", row.ai_level,
           "rule_type", row.rule_type,
           "rule_custom", row.rule_custom,
           "teban", row.teban,
           "wait_time", row.wait_time,
           "shukei", row.shukei,
           "result", row.result,
           "move_count", row.move_count,
           "play_time", row.play_time,
           "hint", row.hint,
           "matta", row.matta,
           "app_ver", row.app_ver}};
}

auto PlayDataStage::PlayDataStageManager::Send(const PlayDataStage& row, Controller::Success success,
                                               engine::Action failure) -> Controller {
  return {PlayDataStageUrl, std::move(success), std::move(failure),
          {"generate_id", row.generate_id,
           "move_count", row.move_count,
           "stage_number", row.stage_number,
           "result", row.result,
           "play_time", row.play_time,
           "app_ver", row.app_ver}};
}
// clang-format on

}  // namespace ZV
