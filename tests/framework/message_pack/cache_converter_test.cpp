/*
 * Checks how MessagePack records are kept as bytes and as the decimal text that CacheConverter
 * stores under a key. The fixture writes raw text into a fake store and reads it through the
 * converter that also writes, so sound, longer, shorter and damaged texts take the same path. The
 * last two tests call the serializer directly and compare exact bytes.
 */
#include "framework/message_pack/cache_converter.h"

#include <gtest/gtest.h>

#include "framework/message_pack/master_records.h"
#include "support/fake_services.h"

namespace {

using engine::DateTime;
using MessagePack::Bytes;
using ZolvFramework::Api::Shared::Base::BaseParamMpo;
using namespace ZolvFramework::Api::Shared::Master;

struct Table {
  std::optional<std::vector<AdInfoMpo>> rows;

  bool operator==(const Table&) const = default;
  // The order of this tie is the order in the array, and its single entry is why a table begins
  // with 145, an array of one.
  auto Keys() { return std::tie(rows); }
};

class Cache : public testing::Test {
 protected:
  std::optional<Table> Read(std::string_view text) {
    services.store.SetString("key", text);
    return cache.Cache();
  }

  FakeServices services;
  const ZolvFramework::Utility::CacheConverter<Table> cache{"key"};
};

TEST_F(Cache, KeepsARecordAsItsBytesInDecimal) {
  const std::pair<Table, const char*> cases[] = {
      {{}, "145,192"},
      {{std::vector<AdInfoMpo>()}, "145,144"},
      {{{{{"1.0", 1, 0, 100, 0, std::nullopt, true, 1}}}}, "145,145,152,163,49,46,48,1,0,100,0,192,195,1"},
  };
  for (const auto& [table, text] : cases) {
    cache.SetCache(table);
    EXPECT_EQ(services.store.GetString("key"), text);
    EXPECT_EQ(cache.Cache(), table);
  }
  cache.SetCache(std::nullopt);
  EXPECT_FALSE(services.store.HasKey("key"));
  EXPECT_EQ(cache.Cache(), std::nullopt);
}

TEST_F(Cache, ReadsRowsOfOtherVersions) {
  // 149 opens a row of five keys, and the keys after them keep their defaults. 205,1,0 is a 16-bit
  // 256, and 255 is -1.
  EXPECT_EQ(Read("145,145,149,192,1,205,1,0,3,255")->rows->at(0), (AdInfoMpo{std::nullopt, 1, 256, 3, -1}));
  // 153 opens nine keys, one more than the record has, and the ninth, a map, is skipped whole.
  EXPECT_EQ(Read("145,145,153,192,1,2,3,4,192,195,5,129,1,2")->rows->at(0).platform, 5);
}

TEST_F(Cache, ADamagedTextIsDeletedAndReported) {
  std::string deep;
  for (int level = 0; level < 100'000; ++level) deep += "145,";
  // The first four break the list of decimals itself. The others are proper bytes that end early,
  // have the wrong type, overflow or nest too deep.
  const std::string texts[] = {"145,256",
                               "145,144,",
                               "145,-1",
                               "145 144",
                               "145",
                               "1",
                               "145,145,145,1",
                               "145,145,146,192,206,128,0,0,0",  // A spot beyond 32 bits.
                               "145,221,255,255,255,255",        // Four billion rows.
                               deep + "192"};
  for (const std::string& text : texts) {
    EXPECT_THROW(Read(text), MessagePack::FormatError) << text.substr(0, 40);
    EXPECT_FALSE(services.store.HasKey("key"));
  }
}

TEST(MessagePack, TheMasterRecordSkipsItsUnusedKey) {
  MasterMpo empty;
  empty.baseParam.reset();
  EXPECT_EQ(MessagePack::Serialize(empty), (Bytes{148, 192, 192, 192, 192}));
  // The second key is passed over whatever its type, here the string x.
  EXPECT_EQ(MessagePack::Deserialize<MasterMpo>(Bytes{148, 192, 161, 'x', 192, 192}), empty);

  MasterMpo full("error");
  full.generalMpoes = {{{.id = 1, .int5 = -70'000, .string3 = "五", .end = {2026, 3, 14}}}};
  EXPECT_EQ(MessagePack::Deserialize<MasterMpo>(MessagePack::Serialize(full)), full);
}

TEST(MessagePack, ADateTakesTheShortestTimestampForm) {
  const DateTime epoch(1970, 1, 1);
  // Whole seconds fit in 4 bytes, 258 being 1,2. One tick is 100 ns, which the 8-byte form shifts
  // left by two bits to 0x190. A date before 1970 needs the 12-byte form with signed seconds.
  const std::pair<DateTime, Bytes> cases[] = {
      {epoch.AddSeconds(258), {146, 0xd6, 0xff, 0, 0, 1, 2, 192}},
      {DateTime::FromTicks(epoch.Ticks() + 1), {146, 0xd7, 0xff, 0, 0, 0x01, 0x90, 0, 0, 0, 0, 192}},
      {epoch.AddSeconds(-1), {146, 0xc7, 12, 0xff, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 192}},
  };
  for (const auto& [date, bytes] : cases) {
    EXPECT_EQ(MessagePack::Serialize(BaseParamMpo{date}), bytes);
    EXPECT_EQ(MessagePack::Deserialize<BaseParamMpo>(bytes)->server_datetime, date);
  }
}

}  // namespace
