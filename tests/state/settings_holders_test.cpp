/*
 * Checks how the settings holders turn stored numbers into the settings of a game. The fixture
 * adds the holders and runs a frame before a test asks for an Instance. Numbers go in through the
 * setters or straight into the store, and Settings reads all of them back at once.
 */
#include "state/settings_holders.h"

#include <climits>

#include "support/scene_test.h"

namespace {

class Holders : public SceneTest {
 protected:
  Holders() {
    AddSettingsHolders();
    Frames();
  }
  // Stage mode is a static flag and would otherwise stay on for the next test.
  ~Holders() override { SceneFlags::Reset(); }

  // The rule, the computer's colour and level, whether two people play, and the seconds for a move.
  static auto Settings() {
    return std::tuple(CurrentRule().type, AIConfigHolder::Instance()->Turn(),
                      AIConfigHolder::Instance()->GetComputeLevel(), EnemyConfigHolder::Instance()->PlayWithPlayer(),
                      TimeHolder::Instance()->GetTimeLimit());
  }

  // Writes past the holders' setters, so that numbers they would refuse can get into the store.
  static void StoreEverywhere(int value) {
    for (const char* key : {"RuleSave", "TebanSave", "CPULevelSave", "PlayerSave", "WaitTimeSave"}) {
      platform::GetStore().SetInt(key, value);
    }
  }
};

using enum RuleType;
using enum AIConfigHolder::AITurn;

TEST_F(Holders, APuzzleHasItsOwnSettingsAndLeavesThePlayersAlone) {
  EXPECT_EQ(Settings(), std::tuple(Tessik, White, 0, false, 180));
  StoreEverywhere(1);
  AIConfigHolder::Instance()->SetAITurn(0);
  SceneFlags::StageMode = true;
  // Stage mode overrides the values as they are read and stores nothing, so the player's own come
  // back below. The stored wait of 1 second reads as 3, the least allowed.
  EXPECT_EQ(Settings(), std::tuple(Tessik, White, 8, false, 3));
  SceneFlags::StageMode = false;
  EXPECT_EQ(Settings(), std::tuple(Renju, Black, 1, true, 3));
}

TEST_F(Holders, WildStoredNumbersReadAsValidSettings) {
  // Level and seconds are held to 0 to 8 and 3 to 600, while an unknown rule or colour becomes
  // Custom or White at both extremes.
  StoreEverywhere(INT_MAX);
  EXPECT_EQ(Settings(), std::tuple(Custom, White, 8, false, 600));
  StoreEverywhere(INT_MIN);
  EXPECT_EQ(Settings(), std::tuple(Custom, White, 0, false, 3));
}

TEST_F(Holders, SettingsOutOfBoundsAreIgnored) {
  for (const auto& [level, seconds] : {std::pair{8, 3}, {0, 600}}) {
    // A valid value goes first and must survive the two after it. Clamping would fail here, as -1
    // would turn the 8 into 0.
    for (const int each : {level, -1, 9}) AIConfigHolder::Instance()->SetComputeLevel(each);
    for (const int each : {seconds, 2, 601}) TimeHolder::Instance()->SetTimeLimit(each);
    EXPECT_EQ(SaveData::CPULevel(), level);
    EXPECT_EQ(SaveData::WaitTime(), seconds);
  }
}

TEST_F(Holders, EachProhibitionReachesItsPlaceInTheRule) {
  EXPECT_EQ(CurrentRule(), (Rule{Tessik, {}, {true, true, true}}));
  const auto forbidden = ForbiddenConfigHolder::Instance();
  forbidden->SetB_DoubleThree(1);
  forbidden->SetW_DoubleFour(0);
  EXPECT_EQ(CurrentRule(), (Rule{Tessik, {true, false, false}, {true, false, true}}));
  // A number other than 0 counts as forbidden, not just 1.
  forbidden->SetB_Long(7);
  forbidden->SetW_Long(0);
  EXPECT_EQ(CurrentRule(), (Rule{Tessik, {true, false, true}, {true, false, false}}));
}

TEST_F(Holders, LaterCopiesRemoveThemselvesButNotTheirObject) {
  const auto first = RuleConfigHolder::Instance();
  ReloadScene();
  const engine::Ref<engine::Object> second = AddSettingsHolders();
  Frames();
  EXPECT_EQ(RuleConfigHolder::Instance().Get(), &*first);
  // The object may carry other things, so a later copy removes itself alone.
  EXPECT_TRUE(second->Components().empty());
}

}  // namespace
