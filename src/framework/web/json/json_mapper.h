#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/date_time.h"
#include "framework/web/json/numbered.h"

namespace Zolv {

// A text that isn't JSON or is nested absurdly deep, or a value of the wrong type or out of its field's range.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using OptionalInt = std::optional<int>;

// A list from a server, any row of which may be null.
template <class Row>
using Rows = std::vector<std::optional<Row>>;

// Joins the fields of a record to the keys of a JSON object. A record lists them once, for reading and writing alike:
//
//   void Map(Zolv::JsonFields& field) {
//     UtilityJsonObject::Map(field);
//     field("id", id)("title", title)("int", ints)("list", list);
//   }
//
// A field is a bool, number, string, date or record, or an optional, vector or Numbered of these. A key that is absent
// or null leaves its field as it is, and a key without a field is ignored.
class JsonFields {
 public:
  template <class T>
  JsonFields& operator()(std::string_view key, T& field) {
    if (std::optional<JsonFields> member = Member(key)) member->Transfer(field);
    return *this;
  }

  template <class T, std::size_t Count>
  JsonFields& operator()(std::string_view stem, Numbered<T, Count>& fields) {
    for (int number = 1; number <= fields.Last; ++number) (*this)(NumberedName(stem, number), fields[number]);
    return *this;
  }

 private:
  friend class JsonMapper;

  using Visit = std::function<void(JsonFields&)>;

  static void Read(std::string_view text, const Visit& visit);
  static std::string Write(const Visit& visit);

  JsonFields(void* node, bool reading) : node_(node), reading_(reading) {}

  // When reading, none for what is absent or null.
  std::optional<JsonFields> Member(std::string_view key);
  std::optional<JsonFields> Element(std::size_t index);
  void OpenObject();
  // Returns the length: the array's when reading, and the one given when writing.
  std::size_t OpenArray(std::size_t length);

  template <class T, class Reader, class Written>
  void Exchange(T& value, Reader read, const Written& written);

  void Transfer(bool& value);
  void Transfer(int& value);
  void Transfer(std::int64_t& value);
  void Transfer(float& value);
  void Transfer(std::string& value);
  void Transfer(engine::DateTime& value);

  template <class T>
  void Transfer(std::optional<T>& value) {
    if (reading_) value = T();
    if (value) Transfer(*value);
  }

  template <class T>
  void Transfer(std::vector<T>& values) {
    values.resize(OpenArray(values.size()));
    for (std::size_t index = 0; index < values.size(); ++index) {
      if (std::optional<JsonFields> element = Element(index)) element->Transfer(values[index]);
    }
  }

  template <class Record>
  void Transfer(Record& record) {
    OpenObject();
    record.Map(*this);
  }

  void* node_;  // The JSON library's value, whose heavy header stays out of this one.
  bool reading_;
};

// Between JSON texts and records.
class JsonMapper {
 public:
  // No table comes near this, and a few bytes of a hostile answer would otherwise cost a whole row's memory each.
  static constexpr std::size_t MaxRows = 10'000;
  static constexpr int MaxDepth = 32;

  // Throws JsonError.
  template <class T>
  static T ToObject(std::string_view text) {
    T record{};
    JsonFields::Read(text, [&](JsonFields& root) { root.Transfer(record); });
    return record;
  }

  template <class T>
  static std::string ToJson(T record) {
    return JsonFields::Write([&](JsonFields& root) { root.Transfer(record); });
  }

  // The first test that both clients put to an answer: it opens and closes with a brace, with no space around them.
  static bool LooksLikeObject(std::string_view text) { return text.starts_with('{') && text.ends_with('}'); }
};

}  // namespace Zolv
