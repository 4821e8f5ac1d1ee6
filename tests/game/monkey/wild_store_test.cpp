/*
 * Checks that the game completes every errand with bad values in its store. DamageStore() sets an
 * observer that plants a value when a missing key is first read. The test then sends a Guide
 * through all the Errands, with Hands that check the board after each frame.
 */
#include <climits>
#include <limits>
#include <sstream>

#include "game/game_test.h"
#include "game/monkey/errands.h"
#include "platform/services.h"
#include "platform/store/read_observer.h"
#include "state/save_data.h"

namespace {

using Value = platform::Store::Value;

// `name` becomes part of the test's name. `values` must not be empty, because Dice::Below()
// divides by its size.
struct Damage {
  const char* name;
  // Each key gets one of these.
  std::vector<Value> values;
};

class WildStore : public Game, public testing::WithParamInterface<Damage> {
 protected:
  // The observer holds `this`, so it must not outlive the fixture.
  ~WildStore() override { platform::SetStoreReadObserver(nullptr); }

  // Plants a value under each key just before the game first looks there, which misses no key that it reads.
  void DamageStore() {
    platform::SetStoreReadObserver([this, seen = platform::Store::Keys()](std::string_view key) mutable {
      platform::Store& store = platform::GetStore();
      // A value already stored stays. Each key is tried once, so one that the game deletes later
      // is not planted again.
      if (!seen.emplace(key).second || store.HasKey(key)) return;
      const Value& value = GetParam().values[dice.Below(GetParam().values.size())];
      if (const auto* number = std::get_if<int>(&value)) store.SetInt(key, *number);
      if (const auto* number = std::get_if<float>(&value)) store.SetFloat(key, *number);
      if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
    });
  }

  // The fixed seed is shared by the planting, the hands and the guide, so an extra throw in one
  // shifts the others.
  Dice dice{1};
};

const std::string Junk = "-9,{\"_#●\xFF\n99999999999999999999";
// The first two numbers are the ends of a 32-bit int, and 9e9 lies beyond them.
const std::string WildStatus = R"({"attack":2147483647,"play":-2147483648,"win":9e9,"insertDatetime":"12/31/9999"})";
const std::string WildGame = "_-1_8_2147483647_-2147483648_2147483647_7_never_00#EE#0E";

// The first four plant the same value under every missing key. The last draws anew for each key,
// so text may land where a number is expected, and the reverse.
INSTANTIATE_TEST_SUITE_P(Of, WildStore,
                         testing::Values(Damage{"Least", {INT_MIN}}, Damage{"Most", {INT_MAX}},
                                         Damage{"MinusOne", {-1}}, Damage{"Junk", {Junk}},
                                         Damage{"Everything",
                                                {INT_MIN, INT_MAX, -1, 1, 2, std::numeric_limits<float>::quiet_NaN(),
                                                 Junk, WildStatus, WildGame, "9223372036854775807"}}),
                         [](const auto& info) { return info.param.name; });

TEST_P(WildStore, StillOpensEveryScreenAndPlays) {
  // The server's settings would replace the stored ones.
  http->Answer("/main/loadMa", ScriptedHttp::Unreachable());
  Boot([&] { DamageStore(); });

  std::ostringstream diary;
  Hands hands(*this, dice, diary);
  Guide guide(*this, hands, dice);
  for (const Errand& errand : Errands) {
    ASSERT_NO_THROW(guide.Complete(errand)) << diary.str();
    // Four more frames let the board be checked a little beyond the goal before it is painted.
    hands.Wait(1);
    hands.Paint();
  }
  EXPECT_TRUE(platform::GetStore().HasKey(SaveData::HintHave.Key())) << "no value was planted";
  Quit();
}

}  // namespace
