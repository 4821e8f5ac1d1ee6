#pragma once

#include <optional>
#include <string>

#include "framework/web/legacy/json_objects.h"

// What the game server answers to the requests of Service.
namespace Zolv::WebService {

// The remote settings. What a value means depends on its row's position; see MainTable.
struct Main : UtilityJsonObject {
  struct Data {
    OptionalInt id;
    Numbered<OptionalInt, 10> ints;
    Numbered<std::string, 10> strings;
    Numbered<std::optional<engine::DateTime>, 3> datetimes;

    void Map(JsonFields& field) { field("id", id)("int", ints)("string", strings)("datetime", datetimes); }
  };

  Rows<Data> data;

  void Map(JsonFields& field) {
    UtilityJsonObject::Map(field);
    field("data", data);
  }
};

// The ad placements, for every version and language of the app.
struct Master : UtilityJsonObject {
  struct Data {
    OptionalInt platform;
    OptionalInt active;
    OptionalInt spot;
    OptionalInt publisher;
    OptionalInt percent;
    OptionalInt span;
    std::optional<std::string> language;
    std::optional<std::string> app_ver;

    void Map(JsonFields& field) {
      field("platform", platform)("active", active)("spot", spot)("publisher", publisher)("percent", percent);
      field("span", span)("language", language)("app_ver", app_ver);
    }
  };

  // An empty list takes every placement away; a missing one is a broken answer.
  std::optional<Rows<Data>> data;

  void Map(JsonFields& field) {
    UtilityJsonObject::Map(field);
    field("data", data);
  }
};

struct User : UtilityJsonObject {
  int userId = 0;
  std::string generateId;
  std::string publicId;
  std::string countryCode;
  std::string userName;
  Numbered<int, 10> ints;
  std::string resisteredId;

  void Map(JsonFields& field) {
    UtilityJsonObject::Map(field);
    field("userId", userId)("generateId", generateId)("publicId", publicId)("countryCode", countryCode);
    field("userName", userName)("int", ints)("resisteredId", resisteredId);
  }
};

// A notice for the player. Texts come in Japanese, and in English for everyone else.
struct DialogDto {
  struct Button {
    // Only 0 leaves the button out.
    OptionalInt active;
    std::string text;
    std::string textEn;
    // The action, and the number and the text that it takes.
    OptionalInt type;
    OptionalInt number;
    std::string string;

    void Map(JsonFields& field, const std::string& side) {
      field(side + "Active", active)(side + "Text", text)(side + "TextEn", textEn);
      field(side + "Type", type)(side + "Int", number)(side + "String", string);
    }
  };

  OptionalInt id;
  OptionalInt active;
  engine::DateTime startDatetime;
  engine::DateTime endDatetime;
  OptionalInt ifType;
  OptionalInt ifValue;
  OptionalInt interval;
  OptionalInt countryType;
  OptionalInt countType;
  OptionalInt incentiveType;
  OptionalInt incentiveValue;
  std::string title;
  std::string titleEn;
  std::string message;
  std::string messageEn;
  Button left;
  Button center;
  Button right;

  void Map(JsonFields& field) {
    field("id", id)("active", active)("startDatetime", startDatetime)("endDatetime", endDatetime);
    field("ifType", ifType)("ifValue", ifValue)("interval", interval)("countryType", countryType);
    field("countType", countType)("incentiveType", incentiveType)("incentiveValue", incentiveValue);
    field("title", title)("titleEn", titleEn)("message", message)("messageEn", messageEn);
    left.Map(field, "left");
    center.Map(field, "center");
    right.Map(field, "right");
  }
};

struct DialogJsonObject : ListJsonObject<DialogDto> {
  using DialogDto = WebService::DialogDto;
};

struct ServerJsonObject : UtilityJsonObject {
  engine::DateTime serverTime;

  void Map(JsonFields& field) {
    UtilityJsonObject::Map(field);
    field("serverTime", serverTime);
  }
};

}  // namespace Zolv::WebService
