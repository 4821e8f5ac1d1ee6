#pragma once

#include "framework/web/json/json_mapper.h"

namespace Zolv {

// What every answer of the legacy client carries. The client itself judges none of it.
struct CommonJsonObject {
  bool status = false;
  bool eof = false;

  void Map(JsonFields& field) { field("status", status)("eof", eof); }
};

struct UtilityJsonObject : CommonJsonObject {
  int count = 0;
  bool result = false;

  void Map(JsonFields& field) {
    CommonJsonObject::Map(field);
    field("count", count)("result", result);
  }
};

// An answer whose rows are under the key "list".
template <class Row, class Base = UtilityJsonObject>
struct ListJsonObject : Base {
  using Status = Row;

  Rows<Row> list;

  void Map(JsonFields& field) {
    Base::Map(field);
    field("list", list);
  }
};

}  // namespace Zolv
