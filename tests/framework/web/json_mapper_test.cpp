/*
 * Checks the mapping between JSON text and objects that list their fields in a Map method. The
 * same Map serves for reading and writing, so Sample, with a field of each kind and nested rows,
 * is read, compared, written and read again. The other tests cover texts that must end in a
 * JsonError and the limits on size and nesting.
 */
#include "framework/web/json/json_mapper.h"

#include <gtest/gtest.h>

namespace {

using Zolv::JsonMapper;

struct Row {
  Zolv::OptionalInt id;
  // The ten numbers are separate JSON fields with two-digit endings, from int01 to int10, and
  // those absent stay 0.
  Zolv::Numbered<int, 10> ints;

  bool operator==(const Row&) const = default;
  void Map(Zolv::JsonFields& field) { field("id", id)("int", ints); }
};

struct Sample {
  bool on = false;
  // The default is not 0, so that a null in the text can be seen to leave the field as it was.
  int count = 7;
  std::int64_t wide = 0;
  float share = 0;
  std::string text;
  engine::DateTime when;
  Zolv::Rows<Row> rows;

  bool operator==(const Sample&) const = default;
  void Map(Zolv::JsonFields& field) {
    field("on", on)("count", count)("wide", wide)("share", share)("text", text)("when", when)("rows", rows);
  }
};

TEST(JsonMapper, ReadsWhatIsThereAndWritesItBack) {
  // A null count keeps its 7, the unknown field is skipped, and a null row stays in the list as an
  // empty one. The wide value needs more than 32 bits.
  const auto sample = JsonMapper::ToObject<Sample>(R"({"on": true, "count": null, "wide": 5000000000, "share": 2,
      "text": "五\"[[", "when": "2026-03-14T09:30:05", "other": [{}], "rows": [{"int01": -1, "int10": 10}, null]})");
  const Sample expected{true,
                        7,
                        5'000'000'000,
                        2,
                        "五\"[[",
                        {2026, 3, 14, 9, 30, 5},
                        {Row{std::nullopt, {-1, 0, 0, 0, 0, 0, 0, 0, 0, 10}}, std::nullopt}};
  EXPECT_EQ(sample, expected);
  EXPECT_EQ(JsonMapper::ToObject<Sample>(JsonMapper::ToJson(sample)), expected);
}

TEST(JsonMapper, RefusesWhatDoesNotFit) {
  std::string manyRows = R"({"rows": [null)";
  // One null is there already, so this makes one row more than the limit.
  for (std::size_t row = 0; row < JsonMapper::MaxRows; ++row) manyRows += ",null";
  // The integers lie one beyond the range of their type. 1e39 fits a double but not a float, and
  // 1e999 fits neither. The last text nests too deep inside an unknown field, which is refused
  // although its value would be skipped.
  const std::string texts[] = {"",
                               "[]",
                               R"({"count": 1)",
                               "{\"text\": \"\xff\"}",
                               R"({"on": 1})",
                               R"({"count": "1"})",
                               R"({"count": 1.5})",
                               R"({"count": 2147483648})",
                               R"({"count": -2147483649})",
                               R"({"wide": 9223372036854775808})",
                               R"({"share": 1e39})",
                               R"({"share": 1e999})",
                               R"({"text": 1})",
                               R"({"when": "2026-02-30"})",
                               R"({"rows": {}})",
                               R"({"rows": [3]})",
                               manyRows + "]}",
                               R"({"other": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
  for (const std::string& text : texts) {
    EXPECT_THROW(JsonMapper::ToObject<Sample>(text), Zolv::JsonError) << text.substr(0, 40);
  }
}

TEST(JsonMapper, BracketsInATextAreNotNesting) {
  const std::string brackets(100, '[');
  // The text starts with an escaped quote. A nesting count that took it for the end of the string
  // would see 100 open brackets.
  EXPECT_EQ(JsonMapper::ToObject<Sample>(R"({"text": "\")" + brackets + R"("})").text, '"' + brackets);
}

}  // namespace
