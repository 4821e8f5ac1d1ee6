/*
 * Turns the two record types into JSON text and back, driven by tables that pair a member name
 * with a field and its upper bound. Write and Read walk the same table, so a new row serves both
 * directions. Text passes through Parse and then Read; the date of a RecordDayPlay is no number,
 * so its own two methods handle it.
 */
#include "state/records.h"

#include <algorithm>
#include <array>
#include <climits>

#include <nlohmann/json.hpp>

namespace {

// Ordered, because the members are written in the order of the fields.
using Json = nlohmann::ordered_json;

template <class Record>
struct Number {
  const char* name;
  int Record::*field;
  int most;
};

constexpr std::array<Number<RecordStatus>, 6> StatusNumbers{{
    {"id", &RecordStatus::id, INT_MAX},
    {"attack", &RecordStatus::attack, RecordStatus::MaxScore},
    {"defense", &RecordStatus::defense, RecordStatus::MaxScore},
    {"accuracy", &RecordStatus::accuracy, RecordStatus::MaxScore},
    {"speed", &RecordStatus::speed, RecordStatus::MaxScore},
    {"allRound", &RecordStatus::allRound, RecordStatus::MaxScore},
}};

constexpr std::array<Number<RecordDayPlay>, 3> DayNumbers{{
    {"play", &RecordDayPlay::play, MaxStoredCount},
    {"win", &RecordDayPlay::win, MaxStoredCount},
    {"level", &RecordDayPlay::level, MaxStoredCount},
}};
constexpr const char* DateMember = "insertDatetime";

template <class Record, size_t Count>
Json Write(const Record& record, const std::array<Number<Record>, Count>& numbers) {
  Json json;
  for (const auto& number : numbers) json[number.name] = record.*number.field;
  return json;
}

// A member that is missing reads as 0.
template <class Record, size_t Count>
std::optional<Record> Read(const Json& json, const std::array<Number<Record>, Count>& numbers) {
  if (!json.is_object()) return std::nullopt;
  Record record;
  for (const auto& number : numbers) {
    const auto member = json.find(number.name);
    if (member == json.end()) continue;
    // A fraction such as 3.5 or a string rejects the whole record, while an integer out of range
    // is only clamped.
    if (!member->is_number_integer()) return std::nullopt;
    // Clamped as a double, so that a number too large for int is within bounds before the cast: an
    // attack of 5000000000 becomes 10, and -3 becomes 0.
    record.*number.field = static_cast<int>(std::clamp<double>(member->template get<double>(), 0, number.most));
  }
  return record;
}

// The records are flat. Dropping what is nested keeps a damaged text from building a tree too deep to copy.
Json Parse(std::string_view text) {
  // The members of the root object arrive at depth 1, those of a nested object at depth 2.
  const auto isFlat = [](int depth, Json::parse_event_t, const Json&) { return depth <= 1; };
  // Text that is not JSON gives a discarded value instead of an exception, and Read refuses that
  // because it is no object.
  return Json::parse(text, isFlat, /*allow_exceptions=*/false);
}

}  // namespace

std::string RecordStatus::ToJson() const { return Write(*this, StatusNumbers).dump(); }

std::optional<RecordStatus> RecordStatus::FromJson(std::string_view text) { return Read(Parse(text), StatusNumbers); }

std::string RecordDayPlay::ToJson() const {
  Json json = Write(*this, DayNumbers);
  json[DateMember] = insertDatetime.ToString();
  return json.dump();
}

std::optional<RecordDayPlay> RecordDayPlay::FromJson(std::string_view text) {
  const Json json = Parse(text);
  std::optional<RecordDayPlay> record = Read(json, DayNumbers);
  // On anything but an object, find gives end(), so the lookup may come before the check of the
  // record.
  const auto member = json.find(DateMember);
  if (!record || member == json.end() || !member->is_string()) return std::nullopt;

  const auto date = engine::DateTime::Parse(member->get<std::string>());
  if (!date) return std::nullopt;
  record->insertDatetime = *date;
  return record;
}
