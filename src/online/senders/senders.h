#pragma once

#include <optional>
#include <string>

#include "framework/web/json_controller.h"

// Three reports to the game server. Each takes a row of the server's own table, leaves to the server the row's number
// and dates, and is sent once: a report that fails is lost.

namespace ZV {

struct ResultJson : Json::JsonBase {
  explicit ResultJson(int value = 0) : result(value) {}

  int result;

  void Map(Zolv::JsonFields& field) {
    JsonBase::Map(field);
    field("result", result);
  }
};

}  // namespace ZV

// The player's statistics.
namespace ZV::UserData {

struct UserData {
  int id = 0;
  std::string generate_id;
  std::string public_id;
  std::string language;
  std::string name;
  Zolv::Numbered<int, 4> ints;
  std::string string01;
  engine::DateTime insertDateTime;
  engine::DateTime insertDate;
  engine::DateTime updateDateTime;
  engine::DateTime updateDate;
  int appVer = 0;
  std::string model;
  int referrerType = 0;
};

struct UserDataJson : ResultJson {
  using ResultJson::ResultJson;
};

struct UserDataManager {
  using Controller = Json::JsonController<UserDataJson>;
  static Controller Send(const UserData& row, Controller::Success success = {}, engine::Action failure = {});
};

}  // namespace ZV::UserData

// One finished game.
namespace ZV::PlayData {

struct PlayData {
  int id = 0;
  std::string generate_id;
  int ai_level = 0;
  int rule_type = 0;
  std::string rule_custom;
  int teban = 0;
  int wait_time = 0;
  int shukei = 0;
  int result = 0;
  int move_count = 0;
  int play_time = 0;
  int hint = 0;
  int matta = 0;
  int app_ver = 0;
  engine::DateTime insert_datetime;
  engine::DateTime insert_date;
};

struct PlayDataJson : ResultJson {
  using ResultJson::ResultJson;
};

struct PlayDataManager {
  using Controller = Json::JsonController<PlayDataJson>;
  static Controller Send(const PlayData& row, Controller::Success success = {}, engine::Action failure = {});
};

}  // namespace ZV::PlayData

// One finished puzzle.
namespace ZV::PlayDataStage {

struct PlayDataStage {
  int id = 0;
  std::string generate_id;
  int move_count = 0;
  int stage_number = 0;
  int result = 0;
  int play_time = 0;
  int app_ver = 0;
  engine::DateTime insert_datetime;
  engine::DateTime insert_date;
};

struct PlayDataStageJson : ResultJson {
  using ResultJson::ResultJson;
};

struct PlayDataStageManager {
  using Controller = Json::JsonController<PlayDataStageJson>;
  static Controller Send(const PlayDataStage& row, Controller::Success success = {}, engine::Action failure = {});
};

}  // namespace ZV::PlayDataStage
