#pragma once

#include "framework/web/legacy/json_objects.h"

namespace Zolv {

// For each ad slot, the share in percent of each of ten ad networks.
struct AdTable : CommonJsonObject {
  struct Status {
    int id = 0;
    int active = 0;
    Numbered<int, 10> states;
    Numbered<std::string, 5> strings;

    bool operator==(const Status&) const = default;
    void Map(JsonFields& field) { field("id", id)("active", active)("state", states)("string", strings); }
  };

  Rows<Status> adList;

  void Map(JsonFields& field) {
    CommonJsonObject::Map(field);
    field("adList", adList);
  }
};

struct LoadCommonTableRow {
  float excellent = 0;
  float great = 0;
  float good = 0;
  float shoot = 0;
  float shootAll = 0;

  void Map(JsonFields& field) {
    field("excellent", excellent)("great", great)("good", good)("shoot", shoot)("shootAll", shootAll);
  }
};

struct LoadHistoryCommonTableRow {
  float avgScore = 0;
  float failureRate = 0;

  void Map(JsonFields& field) { field("avgScore", avgScore)("failureRate", failureRate); }
};

using LoadCommonTable = ListJsonObject<LoadCommonTableRow, CommonJsonObject>;
using LoadHistoryCommonTable = ListJsonObject<LoadHistoryCommonTableRow, CommonJsonObject>;

}  // namespace Zolv
