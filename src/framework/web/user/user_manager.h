#pragma once

#include <string>
#include <string_view>

#include "framework/web/json_controller.h"

namespace ZV::User {

struct UserDto {
  int Id = 0;
  std::string GenerateId;
  std::string PublicId;
  std::string GooglePlayGamesId;
  std::string FacebookUserId;
  std::string Language;
  std::string Name;
  engine::DateTime InsertDateTime;
  engine::DateTime InsertDate;
  engine::DateTime UpdateDateTime;
  engine::DateTime UpdateDate;
  std::string AppVer;
  std::string Model;

  void Map(Zolv::JsonFields& field);
};

struct UserJson : Json::JsonBase {
  UserJson() = default;
  // The row's number is the service's own affair and is cleared.
  explicit UserJson(UserDto record) : user(std::move(record)) { user.Id = 0; }

  UserDto user;

  void Map(Zolv::JsonFields& field) {
    JsonBase::Map(field);
    field("user", user);
  }
};

// The user service's identifier, kept both in the store and in a file that outlives a reinstall. It is not the game
// server's identifier, which is Utility::GenerateId.
class UserManager {
 public:
  using Controller = Json::JsonController<UserJson>;

  static constexpr std::string_view GenerateIdKey = "ZV.User.UserManager.GenerateIdKey";
  static constexpr std::string_view GenerateIdFilePath = "GenerateId.txt";

  // The file's copy, else the stored one. Trouble with the file is only logged, here and in the setter.
  static std::string GenerateId();
  static void SetGenerateId(std::string_view id);

  // Keeps the identifier that it is issued. A reply without one is a failure.
  static Controller Register(Controller::Success success, engine::Action failure);
  static Controller Login(Controller::Success success, engine::Action failure);
};

}  // namespace ZV::User
