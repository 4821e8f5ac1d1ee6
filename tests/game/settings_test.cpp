/*
 * Works the settings screen as a player would and checks the labels, the stored values and the
 * rule and computer settings derived from them. Choices are made in one run and looked up in a
 * later one, or checked at once where they take effect immediately. OpenSettings comes first in
 * each test, as it launches the program and waits for the screen.
 */
#include "engine/widgets/toggle.h"
#include "game/game_test.h"
#include "state/settings_holders.h"

namespace {

using testing::IsEmpty;

class Settings : public Game {
 protected:
  // The preparation runs before the start, so values stored there are what the screen opens with.
  void OpenSettings(const Story& prepare = {}) {
    Launch(prepare);
    Tap("PlayButton");
    WaitForScene("PlayConfig");
  }

  bool IsOn(std::string_view toggle) const { return Get(toggle).Get<engine::Toggle>()->IsOn(); }
};

TEST_F(Settings, AreThereAtTheNextStart) {
  const std::vector<std::string> choices{"ToggleIsCustom", "ToggleIsB_DoubleFour", "ToggleIsW_Long", "ToggleIsWhite",
                                         "ToggleVSPlayer"};
  EarlierRun([&] {
    OpenSettings();
    // The level has to be chosen before the toggles, because ToggleVSPlayer locks this dropdown.
    // ToggleIsCustom likewise comes first among the choices, as it unlocks the forbidden moves.
    // Option6 counts from 0 and is Level 7.
    Tap("DropdownAILevel");
    Tap("Option6");
    for (const std::string& choice : choices) Tap(choice);
    Tap("IncreaseButton");
    Tap("ToggleBGM");
    EXPECT_EQ(SaveData::BGMSwitch(), 0);
  });

  OpenSettings();
  for (const std::string& choice : choices) EXPECT_TRUE(IsOn(choice)) << choice;
  EXPECT_EQ(CurrentRule(), (Rule{RuleType::Custom, {.doubleFour = true}, {.overline = true}}));
  EXPECT_EQ(AIConfigHolder::Instance()->Turn(), AIConfigHolder::AITurn::Black);
  EXPECT_THAT(Label("DropdownAILevel"), testing::StartsWith("Level 7"));
  EXPECT_FALSE(CanTap("DropdownAILevel"));
  EXPECT_EQ(Label("SecondsText"), "181 s");
  EXPECT_FALSE(IsOn("ToggleBGM"));
  EXPECT_TRUE(IsOn("ToggleSE"));
}

TEST_F(Settings, EachDisplaySwitchHidesItsOwnThing) {
  const std::vector<std::pair<std::string, StoredInt>> switches{
      {"Support", SaveData::SupportShow}, {"Situation", SaveData::SituationShow},   {"Status", SaveData::StatusShow},
      {"Syukei", SaveData::SyukeiShow},   {"BackEffect", SaveData::BackEffectShow}, {"Result", SaveData::ResultShow}};
  OpenSettings();
  for (const auto& [row, stored] : switches) {
    // In the store 0 means shown and 1 hidden. As each row is checked for 0 just before its own
    // tap, a switch that also changed a later row would be noticed.
    EXPECT_EQ(stored(), 0) << row;
    Tap(row + "/ToggleIsDontShow");
    Open("PlayConfig");
    Frames();
    EXPECT_EQ(stored(), 1) << row;
  }
}

TEST_F(Settings, OnlyTheCustomRuleUnlocksTheForbiddenMoves) {
  constexpr Prohibitions All{true, true, true};
  OpenSettings([] { SaveData::Rule.Set(static_cast<int>(RuleType::Custom)); });
  // With only the rule type stored, the first side has no forbidden moves and the second has all
  // three.
  EXPECT_EQ(CurrentRule(), (Rule{RuleType::Custom, {}, All}));

  Tap("ToggleIsRenju");
  Frames();
  EXPECT_FALSE(CanTap("ToggleIsB_Long"));
  Tap("ToggleIsCustom");
  EXPECT_TRUE(CanTap("ToggleIsB_Long"));
  // Custom starts from the rule chosen before it. Renju forbids all three to Black and none to
  // White, and that is taken over here.
  EXPECT_EQ(CurrentRule(), (Rule{RuleType::Custom, All, {}}));

  Tap("ToggleIsTessik");
  EXPECT_FALSE(CanTap("ToggleIsB_Long"));
  EXPECT_FALSE(IsOn("ToggleIsB_Long"));
}

TEST_F(Settings, TheTimeStopsAtItsBounds) {
  OpenSettings();
  const engine::Vec2 middle = MiddleOf(Get("TimeSlider")), pastTheEnd{200, 0};
  Drag(middle, middle - pastTheEnd);
  // The drag has already reached the lower end of 3 seconds, so this tap must change nothing. The
  // next one then gives 4.
  Tap("DecreaseButton");
  EXPECT_EQ(Label("SecondsText"), "3 s");
  Tap("IncreaseButton");
  Frames(3);
  EXPECT_EQ(SaveData::WaitTime(), 4);

  Drag(middle, middle + pastTheEnd);
  Tap("IncreaseButton");
  EXPECT_EQ(Label("SecondsText"), "600 s");
}

TEST_F(Settings, TheSoundSwitchesAreHeardAtOnce) {
  OpenSettings();
  Tap("ToggleSE");
  // Clearing comes after ToggleSE has been tapped, so that only the tap on ToggleBGM is listened
  // for. The music is silenced through the volume of its channel.
  speaker->heard.clear();
  Tap("ToggleBGM");
  EXPECT_THAT(speaker->heard, IsEmpty());
  for (const auto& [number, channel] : speaker->channels) EXPECT_EQ(channel.volume, 0) << channel.clip;
}

TEST_F(Settings, ALanguageShowsAtOnceAndSurvivesAKill) {
  EarlierRunKilledAfter([&] {
    OpenSettings([] {
      SaveData::LevelWonRecord(0, 2);
      SaveData::LevelLostRecord(0, 1);
      SaveData::LevelLostRecord(1, 3);
    });
    EXPECT_FALSE(LocalizeManager::Language.Exists());
    Tap("ToggleJapanese");
    EXPECT_EQ(Label("StartButton"), "対局開始");
    EXPECT_EQ(Label("SecondsText"), "180秒");
    // Two wins in three games make 66.7. Level 2 has three losses and no win, and the dropdown
    // shows a dash for it.
    EXPECT_EQ(Label("DropdownAILevel"), "レベル 1\u3000 66.7％");
    Tap("DropdownAILevel");
    EXPECT_EQ(Label("Option1"), "レベル 2\u3000  - ");
  });
  OpenSettings();
  EXPECT_TRUE(IsOn("ToggleJapanese"));
}

TEST_F(Settings, FitInEveryLanguage) {
  OpenSettings();
  InEveryLanguage([&] {
    Tap("DropdownAILevel");
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
    // Closes the dropdown, which would otherwise still be open when the next language taps it.
    Press(engine::KeyCode::Escape);
  });
  Tap("BackButton");
  WaitForScene("Title");
}

}  // namespace
