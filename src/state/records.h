#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/date_time.h"

// The two records that are stored as JSON. FromJson gives nothing for a text that is not such a record, and brings
// numbers that no game could have produced within their bounds.

// No stored count reads as more than this, so that a hundred of them can be added up without overflow.
inline constexpr int MaxStoredCount = 9'999'999;

// The five ability scores of one finished game.
struct RecordStatus {
  static constexpr int MaxScore = 10;

  int id = 0;
  int attack = 0;
  int defense = 0;
  int accuracy = 0;
  int speed = 0;
  int allRound = 0;

  std::string ToJson() const;
  static std::optional<RecordStatus> FromJson(std::string_view text);

  bool operator==(const RecordStatus&) const = default;
};

// The games of one calendar day.
struct RecordDayPlay {
  int play = 0;
  int win = 0;
  int level = 0;
  engine::DateTime insertDatetime;  // The start of the day.

  std::string ToJson() const;
  static std::optional<RecordDayPlay> FromJson(std::string_view text);

  bool operator==(const RecordDayPlay&) const = default;
};
