#pragma once

#include "framework/web/legacy/json_objects.h"

namespace Zolv::WebService {

// Where a player stands in online matches. What is absent is not sent.
struct MatchStanding {
  OptionalInt type;
  OptionalInt level;
  OptionalInt grade;
  OptionalInt rate;
  OptionalInt point;
  OptionalInt icon;
  OptionalInt play;
  OptionalInt win;
  OptionalInt lose;
  OptionalInt other;

  // Forms and answers use the same names, so this serves any visitor that chains as JsonFields does.
  template <class Fields>
  void Map(Fields& field) {
    field("type", type)("level", level)("grade", grade)("rate", rate)("point", point)("icon", icon);
    field("play", play)("win", win)("lose", lose)("other", other);
  }
};

// One player, as an opponent or in a ranking.
struct MiniGameDataRow : MatchStanding {
  std::string generateId;
  std::string countryCode;
  std::string string01;  // The name.
  std::string string02;  // The greeting.
  Numbered<std::string, 10> data;

  void Map(JsonFields& field) {
    field("generateId", generateId)("countryCode", countryCode)("string01", string01)("string02", string02);
    MatchStanding::Map(field);
    field("data", data);
  }
};

using MiniGameData = ListJsonObject<MiniGameDataRow>;

}  // namespace Zolv::WebService
