/*
 * Checks a record's text with ParseKifu, then keeps it both as plain fields for display and as
 * parsed moves for the replay.
 */
#include "screens/kifu/load_kifu.h"

#include "core/text/fields.h"
#include "core/text/kifu_record.h"

void KifuData::Init(std::span<const std::string_view> fields) {
  size_t next = 0;
  for (std::string* field : {&kifuName, &opponent, &aiLevel, &turn, &rule, &moveCount, &result, &date, &kifu}) {
    *field = next < fields.size() ? fields[next++] : "";
  }
}

bool LoadKifu::LoadKifuData(std::string_view kifuDataString) {
  const std::optional<KifuRecord> record = ParseKifu(kifuDataString);
  // Init also empties the fields that it is not given, so nothing of the previous record survives
  // a damaged one.
  Data().Init(SplitFields(record ? kifuDataString : "", KifuFieldSeparator));
  kifuList_ = record ? record->moves : std::vector<IntVector2>();
  shownLevel_ = record ? record->aiLevel + 1 : 1;
  return record.has_value();
}
