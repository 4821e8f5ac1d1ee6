/*
 * Turns JSON text into records and back by walking a parsed document with cursors. Read and Write
 * wrap the whole document in a root JsonFields, whose visitor descends through Member and Element,
 * each giving a new cursor to a node inside the same document. One flag, passed down to each
 * cursor, decides whether a Transfer checks and converts the node or overwrites it. A cursor
 * points into that document and so must not outlive the visit.
 */
#include "framework/web/json/json_mapper.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Zolv {
namespace {

using Json = nlohmann::json;

void Require(bool condition, const char* reason) {
  if (!condition) throw JsonError(reason);
}

// Counts open brackets outside strings, before any parsing, and stops once the count passes
// MaxDepth: 32 nested lists are let through, a 33rd is not.
bool IsNestedTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size() && depth <= JsonMapper::MaxDepth; ++at) {
    const char c = text[at];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Steps over the escaped character, so that an escaped quote does not end the string.
      at += c == '\\';
    } else {
      depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
  }
  return depth > JsonMapper::MaxDepth;
}

template <class Integer>
Integer ReadInteger(const Json& json) {
  Require(json.is_number_integer(), "a value is not a whole number");
  // Unsigned values need their own test: 18446744073709551615 read as a signed number would be -1
  // and pass for an int.
  Require(json.is_number_unsigned() ? std::in_range<Integer>(json.get<std::uint64_t>())
                                    : std::in_range<Integer>(json.get<std::int64_t>()),
          "a number is out of range");
  return json.get<Integer>();
}

float ReadFloat(const Json& json) {
  Require(json.is_number(), "a value is not a number");
  Require(std::abs(json.get<double>()) <= std::numeric_limits<float>::max(), "a number is out of range");
  return json.get<float>();
}

bool ReadBool(const Json& json) {
  Require(json.is_boolean(), "a value is neither true nor false");
  return json.get<bool>();
}

std::string ReadString(const Json& json) {
  Require(json.is_string(), "a value is not a text");
  return json.get<std::string>();
}

engine::DateTime ReadDate(const Json& json) {
  const std::optional<engine::DateTime> date = engine::DateTime::Parse(ReadString(json));
  if (!date) throw JsonError("a text is not a date");
  return *date;
}

std::string DateText(engine::DateTime date) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.Year(), date.Month(), date.Day(), date.Hour(),
                     date.Minute(), date.Second());
}

Json& ValueOf(void* node) { return *static_cast<Json*>(node); }

}  // namespace

void JsonFields::Read(std::string_view text, const Visit& visit) {
  Require(!IsNestedTooDeep(text), "the text is nested too deep");
  Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  Require(!document.is_discarded(), "the text is not JSON");
  JsonFields root(&document, /*reading=*/true);
  visit(root);
}

std::string JsonFields::Write(const Visit& visit) {
  Json document;
  JsonFields root(&document, /*reading=*/false);
  visit(root);
  // Bytes that aren't UTF-8 become the replacement character; the default handler would throw.
  return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<JsonFields> JsonFields::Member(std::string_view key) {
  // Adds a null for a missing key, so absent and null take the same path below.
  Json& member = ValueOf(node_)[std::string(key)];
  if (reading_ && member.is_null()) return std::nullopt;
  return JsonFields(&member, reading_);
}

std::optional<JsonFields> JsonFields::Element(std::size_t index) {
  // When writing, this grows the array and may move its earlier elements, so a cursor must be
  // finished with before the next index is asked for.
  Json& element = ValueOf(node_)[index];
  if (reading_ && element.is_null()) return std::nullopt;
  return JsonFields(&element, reading_);
}

void JsonFields::OpenObject() {
  if (!reading_) ValueOf(node_) = Json::object();
  Require(ValueOf(node_).is_object(), "a value is not an object");
}

std::size_t JsonFields::OpenArray(std::size_t length) {
  Json& json = ValueOf(node_);
  if (!reading_) {
    json = Json::array();
    return length;
  }
  Require(json.is_array(), "a value is not a list");
  // Checked before the caller resizes its vector to this length.
  Require(json.size() <= JsonMapper::MaxRows, "a list is too long");
  return json.size();
}

template <class T, class Reader, class Written>
void JsonFields::Exchange(T& value, Reader read, const Written& written) {
  if (reading_) {
    value = read(ValueOf(node_));
  } else {
    ValueOf(node_) = written;
  }
}

void JsonFields::Transfer(bool& value) { Exchange(value, ReadBool, value); }
void JsonFields::Transfer(int& value) { Exchange(value, ReadInteger<int>, value); }
void JsonFields::Transfer(std::int64_t& value) { Exchange(value, ReadInteger<std::int64_t>, value); }
void JsonFields::Transfer(float& value) { Exchange(value, ReadFloat, value); }
void JsonFields::Transfer(std::string& value) { Exchange(value, ReadString, value); }
void JsonFields::Transfer(engine::DateTime& value) { Exchange(value, ReadDate, DateText(value)); }

}  // namespace Zolv
