/*
 * Builds the help as a hidden panel, with the pages from HelpPages all laid out on the same sheet.
 * HelpManager is given the pages and the counter label, and shows one page at a time as the
 * pager's buttons call it. Within a page, areas are cut from the top down, so the order of the
 * cuts is the order on the screen.
 */
#include "screens/title/help_screen.h"

#include "framework/localize/text_localize.h"
#include "screens/title/help_manager.h"
#include "screens/title/help_pages.h"
#include "ui/kit.h"

using namespace engine;
namespace theme = ui::theme;

namespace {

constexpr float CardPadding = 20;
constexpr float LineHeight = 24;

// Relies on Label to add a TextLocalize when it is given a text key.
void HelpLabel(const ui::Area& area, LocalizeManager::KEY key, const ui::TextLook& look) {
  ui::Label(area, "Text", key, look).Owner().Get<TextLocalize>()->help = true;
}

void AddFigures(ui::Area& rest, const std::vector<HelpPage::Figure>& figures) {
  constexpr float TallestBoard = 250, CaptionGap = 10;
  const int count = std::ssize(figures);
  const std::vector<std::string>& shape = figures.front().rows;
  // The first figure's shape serves them all, so the figures of a page should be alike. A board of
  // 9 columns and 7 rows in a column 270 wide comes to 210 high, while a square one is held to
  // 250.
  const float height = std::min(TallestBoard, rest.Column(0, count).width * shape.size() / shape.front().size());
  const ui::Area boards = rest.CutTop(height, CaptionGap);
  const ui::Area captions = rest.CutTop(LineHeight, theme::Margin);
  for (int i = 0; i < count; ++i) {
    ui::Diagram(boards.Column(i, count), "Diagram", figures[i].rows);
    HelpLabel(captions.Column(i, count), figures[i].caption, theme::Caption.Bold());
  }
}

void AddEntries(ui::Area rest, const std::vector<HelpPage::Entry>& entries) {
  // Divides by the number of entries, so the caller leaves out an empty list.
  const float height = rest.height / entries.size();
  for (const HelpPage::Entry& entry : entries) {
    ui::Area row = rest.CutTop(height);
    if (entry.icon.empty()) {
      HelpLabel(row.CutTop(LineHeight + 4), entry.name, theme::Strong.Left().In(theme::Accent));
      HelpLabel(row, entry.text, theme::Body.Left().Top());
    } else {
      const ui::Area disc = row.CutLeft(theme::TouchSize, theme::Margin).Centered(theme::TouchSize, theme::TouchSize);
      ui::Icon(ui::Panel(disc, "Disc", theme::Well, ui::Round).Owner(), entry.icon, theme::Ink);
      HelpLabel(row, entry.text, theme::Body.Left());
    }
  }
}

Object& AddPage(const ui::Area& area, const HelpPage& plan) {
  Object& page = ui::Node(area, "HelpPage");
  ui::Area rest = page;
  HelpLabel(rest.CutTop(36, theme::Margin), plan.title, theme::Heading);
  if (!plan.figures.empty()) AddFigures(rest, plan.figures);
  // The paragraph takes all the room left without cutting it from the area, so a plan should have
  // a text or entries, not both.
  if (plan.text != LocalizeManager::KEY::None) HelpLabel(rest, plan.text, theme::Body.Left().Top());
  if (!plan.entries.empty()) AddEntries(rest, plan.entries);
  return page;
}

void AddPager(const ui::Area& area, HelpManager& manager) {
  constexpr float Width = 230;
  ui::Area row = area.Centered(Width, area.height);
  ui::RoundButton(row.CutLeft(row.height), "PreviousButton", "Back")
      .OnClick(manager, &HelpManager::RuleCountChange, -1);
  ui::RoundButton(row.CutRight(row.height), "NextButton", "Forward").OnClick(manager, &HelpManager::RuleCountChange, 1);
  // The label gets what the two square buttons leave of the row's 230.
  manager.pageText = ui::Label(row, "PageText", "", theme::Strong);
}

}  // namespace

Object& AddHelpScreen(Object& page) {
  Object& help = ui::Panel(ui::Body(page), "Help", theme::Paper).Owner();
  help.SetActive(false);
  help.Add<Collider>();
  auto& manager = help.Add<HelpManager>();

  ui::Area body = help;
  ui::Header(body, Key::HowToPlay).back.OnClick(help, &Object::SetActive, false);
  help.Add<ui::BackKey>(Bind(help, &Object::SetActive, false));
  body.CutBottom(theme::Margin);
  // The pager is cut off before the sheet is made, so that the sheet takes only what remains above
  // it.
  AddPager(body.CutBottom(theme::ButtonHeight, theme::Margin), manager);
  const ui::Area sheet = ui::Area(ui::Card(body.Inset(theme::Margin, 0), "Sheet")).Inset(CardPadding);
  for (const HelpPage& plan : HelpPages()) manager.ruleSceneObjectList.emplace_back(AddPage(sheet, plan));
  return help;
}
