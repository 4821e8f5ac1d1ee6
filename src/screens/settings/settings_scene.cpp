/*
 * Builds the settings page: cards in a scrolling column between a header and a start button.
 * AddSections hands one column area to each section function in turn; AddSection cuts a card off
 * its top, and the rows are then cut from the space left in the card, so the order of the calls is
 * the order on the screen. Controls are made before the controllers that find them by name, while
 * other controllers are given theirs directly. The start button only changes the scene, as the
 * controllers store the settings themselves.
 */
#include "screens/settings/settings_scene.h"

#include "screens/settings/display_controllers.h"
#include "screens/settings/game_controllers.h"
#include "screens/settings/level_winning.h"
#include "screens/settings/localize_config_controller.h"
#include "screens/settings/sound_config_controller.h"
#include "screens/settings/time_controllers.h"
#include "ui/kit.h"
#include "ui/transition/scene_changer.h"

using namespace engine;
namespace theme = ui::theme;

namespace {

constexpr float RowHeight = theme::TouchSize;
constexpr float RowGap = 10;
constexpr float Padding = 16;
constexpr float HeadingHeight = 22;

// A card being filled from the top.
struct Section {
  Object& card;
  ui::Area heading;
  ui::Area rest;

  // Each call moves the top of rest down, so rows must be asked for in their order on the card.
  ui::Area Row() { return rest.CutTop(RowHeight, RowGap); }

  // Names a row at its left, and leaves that much of it for a control.
  ui::Area Row(const ui::Words& name, float controlWidth) {
    ui::Area row = Row();
    // The control is cut off first, and the label takes what is left.
    const ui::Area control = row.CutRight(controlWidth, RowGap);
    ui::Label(row, "RowName", name, theme::Body.Left());
    return control;
  }
};

// Three rows need three heights and two gaps, the last row having none below it.
constexpr float Rows(int count) { return count * (RowHeight + RowGap) - RowGap; }

Section AddSection(ui::Area& column, std::string name, const ui::Words& title, float contentHeight) {
  constexpr float AboveHeading = 12, BelowHeading = 6;
  // The fixed parts add up to 12 + 22 + 6 + 16 = 56 on top of the contents.
  const float height = AboveHeading + HeadingHeight + BelowHeading + contentHeight + Padding;
  Object& card = ui::Card(column.CutTop(height, theme::Gap), std::move(name));
  ui::Area rest = ui::Area(card).Inset(Padding, AboveHeading);
  const ui::Area heading = rest.CutTop(HeadingHeight, BelowHeading);
  ui::Label(heading, "Heading", title, theme::Caption.Bold().Left());
  return {card, heading, rest};
}

void AddRule(ui::Area& column) {
  using Forbidden = Config::ForbiddenConfigController;
  constexpr float StoneColumn = 64, StoneDiameter = 24, BoxRowHeight = 40;
  constexpr std::array Patterns{Key::DoubleThree, Key::DoubleFour, Key::Overline};

  // One row with its gap, the line of pattern names and two rows of boxes, less 8: RowHeight +
  // 104.
  Section section = AddSection(column, "Rule", Key::Rule, RowHeight + RowGap + HeadingHeight + 2 * BoxRowHeight - 8);
  ui::ChoiceRow(section.Row(), "Rules",
                {{"ToggleIsTessik", Key::FreeStyle}, {"ToggleIsRenju", Key::Renju}, {"ToggleIsCustom", Key::Custom}});
  section.card.Add<Config::RuleConfigController>();

  // The stones' column is cut into the same heights of 22, 40 and 40 as the names and boxes beside
  // it, so that each stone stands level with the boxes of its colour.
  ui::Area stones = section.rest.CutLeft(StoneColumn);
  ui::Label(stones.CutTop(HeadingHeight), "Forbidden", Key::ForbiddenHeading, theme::Small.Bold());
  for (const bool black : {true, false}) ui::Stone(stones.CutTop(BoxRowHeight), "Stone", black, StoneDiameter);

  const ui::Area names = section.rest.CutTop(HeadingHeight);
  const ui::Area boxes = section.rest.CutTop(2 * BoxRowHeight);
  for (int i = 0; i < Forbidden::TogglesPerColor; ++i) {
    ui::Label(names.Column(i, Forbidden::TogglesPerColor, 0), "Pattern", Patterns[i], theme::Small);
    // Box i is Black's and box i + 3 White's for the same pattern: for i = 1, both double fours.
    ui::Area pair = boxes.Column(i, Forbidden::TogglesPerColor, 0);
    ui::CheckBox(pair.CutTop(BoxRowHeight), Forbidden::ToggleNames[i]);
    ui::CheckBox(pair, Forbidden::ToggleNames[i + Forbidden::TogglesPerColor]);
  }
  // The cover reaches 2 beyond the boxes above and below; ForbiddenConfigController shows it under
  // every rule but Custom.
  section.card.Add<Forbidden>().toggleCover = ui::Cover(boxes.Inset(0, -2), "ToggleCover", theme::Card, 0);
}

void AddOpponent(ui::Area& column) {
  constexpr float ControlWidth = 280;
  Section section = AddSection(column, "Opponent", Key::Opponent, Rows(3));
  const auto opponents =
      ui::ChoiceRow(section.Row(), "Opponents", {{"ToggleVSCP", Key::Computer}, {"ToggleVSPlayer", Key::TwoPlayers}});
  section.card.Add<Config::EnemyConfigController>();

  // Cut from a copy, so that section.rest still holds both rows for the controls below.
  const ui::Area computerRows = ui::Area(section.rest).CutTop(Rows(2));
  ui::ChoiceRow(section.Row(Key::YouPlay, ControlWidth), "Colors",
                {{"ToggleIsBlack", Key::Black}, {"ToggleIsWhite", Key::White}, {"ToggleIsRandom", Key::RandomColor}});
  // The list starts empty; Level_Winning, on the same object, fills it.
  ui::DropdownBox(section.Row(Key::Level, ControlWidth), "DropdownAILevel", {}).Owner().Add<Level_Winning>();
  section.card.Add<Config::AIConfigController>();

  Object& cover = ui::Cover(computerRows.Inset(-2), "ComputerCover", theme::Card, 0);
  // Off is right for play against the computer; if two players are stored, EnemyConfigController's
  // OnStart sets that toggle, and its change brings the cover up.
  cover.SetActive(false);
  opponents[1]->onValueChanged.Add(Bind(cover, &Object::SetActive));
}

void AddTime(ui::Area& column) {
  using Config::RemainingTimeController;
  Section section = AddSection(column, "Time", Key::TimePerMove, RowHeight - 8);
  Object& seconds = ui::Label(section.heading.Inset(0, -2), "SecondsText", "", theme::Strong.Right()).Owner();
  auto& text = seconds.Add<Config::RemainingTimeText>();
  text.t1 = ui::Phrase(seconds, "Before", "");
  text.t2 = ui::Phrase(seconds, "After", Key::SecondsSuffix);

  ui::Area row = section.Row();
  // The buttons come off both ends first, and the slider gets the middle.
  const ui::Area minus = row.CutLeft(RowHeight), plus = row.CutRight(RowHeight);
  auto& controller = ui::SliderBar(row, "TimeSlider").Owner().Add<RemainingTimeController>();
  ui::IconButton(minus, "DecreaseButton", "Minus").OnClick(controller, &RemainingTimeController::Decrease);
  ui::IconButton(plus, "IncreaseButton", "Plus").OnClick(controller, &RemainingTimeController::Increase);
}

template <class Controller>
void AddDisplaySwitch(Section& section, std::string name, const ui::Words& words) {
  constexpr float ControlWidth = 164;
  // Every switch uses the same two object names, so the toggles are handed to the controller
  // instead of being found by name.
  const auto toggles = ui::ChoiceRow(section.Row(words, ControlWidth), std::move(name),
                                     {{"ToggleIsShow", Key::Show}, {"ToggleIsDontShow", Key::Hide}});
  auto& controller = section.card.Add<Controller>();
  controller.toggleIsShow = toggles[0];
  controller.toggleIsDontShow = toggles[1];
}

void AddDisplay(ui::Area& column) {
  // The 6 has to match the number of switches added below, or the card comes out too short or too
  // long.
  Section section = AddSection(column, "Display", Key::DisplayHeading, Rows(6));
  AddDisplaySwitch<Config::SupportConfigController>(section, "Support", Key::DangerMarks);
  AddDisplaySwitch<SituationConfigController>(section, "Situation", Key::SituationBar);
  AddDisplaySwitch<Config::StatusConfigController>(section, "Status", Key::MoveEffects);
  AddDisplaySwitch<Config::SyukeiConfigController>(section, "Syukei", Key::OpeningNames);
  AddDisplaySwitch<Config::BackEffectConfigController>(section, "BackEffect", Key::BackgroundEffect);
  AddDisplaySwitch<Config::ResultConfigController>(section, "Result", Key::ResultDisplay);
}

void AddSound(ui::Area& column) {
  constexpr float ControlWidth = 60;
  Section section = AddSection(column, "Sound", Key::SoundHeading, Rows(2) - 6);
  auto& controller = section.card.Add<Config::SoundConfigController>();
  controller.toggleBGM = ui::Switch(section.Row(Key::Music, ControlWidth), "ToggleBGM");
  controller.toggleSE = ui::Switch(section.Row(Key::SoundEffects, ControlWidth), "ToggleSE");
}

// Each language goes by its own name, in its own letter forms, so that anyone can find theirs.
void AddLanguage(ui::Area& column) {
  using enum Script;
  // In the order of the toggles below, which must be that of LocalizeManager::LANGUAGE; English
  // shares the Japanese letter forms.
  constexpr std::array Scripts{Japanese, Japanese, SimplifiedChinese, TraditionalChinese, Korean};
  Section section = AddSection(column, "Language", Key::LanguageHeading, Rows(1));
  auto& controller = section.card.Add<Config::LocalizeConfigController>();
  controller.toggleArray = ui::ChoiceRow(section.Row(), "Languages",
                                         {{"ToggleJapanese", "日本語"},
                                          {"ToggleEnglish", "English"},
                                          {"ToggleChinese", "简体中文"},
                                          {"ToggleTaiwan", "繁體中文"},
                                          {"ToggleKorean", "한국어"}});
  const Action changed = Bind(controller, &Config::LocalizeConfigController::ToggleChange);
  for (int i = 0; i < std::ssize(Scripts); ++i) {
    Toggle& toggle = *controller.toggleArray[i];
    // The event passes the toggle's new state, which ToggleChange does not take; it looks through
    // all the toggles itself.
    toggle.onValueChanged.Add([changed](bool) { changed(); });
    for (const auto& face : toggle.Owner().Children()) face->GetInChildren<Text>()->style.script = Scripts[i];
  }
}

void AddSections(const ui::Area& area) {
  Object& content = *ui::ScrollArea(area, "Settings", area.height).content;
  ui::Area column = ui::Area(content).Inset(theme::Margin, 0);
  for (const auto add : {AddRule, AddOpponent, AddTime, AddDisplay, AddSound, AddLanguage}) add(column);
  // The column's top has moved past the last card, so the scroll length fits whatever was added.
  content.size.y = column.top;
}

}  // namespace

void BuildSettingsScene() {
  Object& page = ui::Page("PlayConfig");
  auto& changer = page.Add<SceneChanger>();
  ui::Area body = ui::Body(page);
  ui::Header(body, Key::NewGame).back.OnClick(changer, &SceneChanger::ChangeScene, "Title");

  // The 28 is the 14 above and the 14 below the button, which the inset takes off again.
  const ui::Area foot = body.CutBottom(theme::PrimaryButtonHeight + 2 * 14);
  ui::Divider(body.CutBottom(1));
  AddSections(body);
  ui::PrimaryButton(foot.Inset(theme::Margin, 14), "StartButton", Key::StartGame)
      .OnClick(changer, &SceneChanger::ChangeScene, "Play");
}
