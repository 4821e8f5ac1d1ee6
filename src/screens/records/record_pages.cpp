/*
 * Builds the pages for results, abilities and the last ten days. Each builder takes its page area
 * by value and cuts strips off it, so the order of the cuts decides the layout. It then adds the
 * controllers to a body object and gives them the texts, notes and templates that they fill. The
 * body is what it returns; the cards around it and the note for an empty page are made outside it.
 * The order of creation matters too, as later widgets lie over earlier ones.
 */
#include "screens/records/record_pages.h"

#include "engine/motion/animator.h"
#include "screens/records/day_play_grapth_manager.h"
#include "screens/records/description.h"
#include "screens/records/radar_chart_manager.h"
#include "screens/records/score_board.h"
#include "ui/charts/chart_parts.h"
#include "ui/kit.h"

using namespace engine;
using ui::Area;
namespace theme = ui::theme;

namespace {

constexpr const char* NoRate = "–";
constexpr float FiguresHeight = 84;
constexpr float NoteHeight = 24;

// The animator works on the body, so the rings, the scales and the ability names, which are made
// outside it, take no part.
Object& AddBody(const Area& area) {
  Object& body = ui::Node(area, "Body");
  body.Add<Animator>("Animation/ChartAppear");
  return body;
}

Object& AddEmptyNote(const Area& area, LocalizeManager::KEY words) {
  return ui::Label(area, "EmptyNote", words, theme::Caption).Owner();
}

// A card of three large figures, each over its caption.
std::array<Text*, 3> AddFigures(const Area& area, const std::array<ui::Choice, 3>& figures) {
  const Area card = Area(ui::Card(area, "Figures")).Inset(4, 12);
  std::array<Text*, 3> texts{};
  for (int i = 0; i < std::ssize(figures); ++i) {
    Area column = card.Column(i, figures.size(), 0);
    // The line is cut from a copy, so the column keeps its full width. The first column gets none,
    // which leaves lines only between figures.
    if (i > 0) ui::Divider(Area(column).CutLeft(0).Inset(0, 6));
    // The figure starts empty and is returned for a controller to fill, while the caption below it
    // is fixed.
    texts[i] = &ui::Label(column.CutTop(36).Inset(8, 0), figures[i].name, "", theme::Heading);
    texts[i]->style.wrap = false;
    ui::Label(column, "Caption", figures[i].words, theme::Caption);
  }
  return texts;
}

// Results

Object& AddTableRow(const Area& area, std::string name, const std::array<ui::Words, 4>& words,
                    const ui::TextLook& look) {
  Object& row = ui::Panel(area, std::move(name), theme::Card, 9).Owner();
  Area cells = Area(row).Inset(14, 0);
  ui::Label(cells.CutLeft(110), "LevelText", words[0], look.Left());
  // Both outer cells are cut before the middle is halved, which is why the rate, the last of the
  // four words, is placed ahead of the wins and losses.
  ui::Label(cells.CutRight(100), "RateText", words[3], look.Right());
  ui::Label(cells.Column(0, 2, 0), "WonText", words[1], look.Right());
  ui::Label(cells.Column(1, 2, 0), "LostText", words[2], look.Right());
  return row;
}

void AddScoreTable(const Area& area, ScoreBoard& board) {
  constexpr int Lines = 11;
  Area lines = Area(ui::Card(area, "Table")).Inset(8, 6);
  // The heading row and the row template are both built in this first strip, one eleventh of the
  // height. The template is hidden at once, so the two are not seen on top of each other.
  const Area first = lines.CutTop(lines.height / Lines);
  board.baseRowRect =
      AddTableRow(first, "BaseRow", {Key::Level, Key::WinsColumn, Key::LossesColumn, Key::WinRate}, theme::Caption);
  board.rowTemplate = AddTableRow(first, "RowTemplate", {}, theme::Body);
  board.rowTemplate->SetActive(false);
  board.allLevelText = LocalizeManager::Get(Key::AllLevels);

  auto& row = board.rowTemplate->Add<TableRow>();
  row.evenColor = theme::Paper;
  row.oddColor = theme::Card;
  row.noneText = NoRate;
  row.aiLevelTextPrefix = "CPU Lv.";
}

// Abilities

struct Ability {
  const char* button;
  LocalizeManager::KEY name;
  LocalizeManager::KEY explanation;
  Vec2 offset;  // From the end of its axis to the middle of its name, y downwards.
};

// The order is that of the axes and must match Scores in the radar's controller, or a name would
// stand at another ability's corner.
const std::array<Ability, SaveData::StatusCount> Abilities{{
    {"AttackButton", Key::AttackAbility, Key::AttackExplained, {0, -23}},
    {"DefenseButton", Key::DefenseAbility, Key::DefenseExplained, {41, -12}},
    {"AccuracyButton", Key::AccuracyAbility, Key::AccuracyExplained, {13, 22}},
    {"SpeedButton", Key::SpeedAbility, Key::SpeedExplained, {-13, 22}},
    {"AllRoundButton", Key::AllRoundAbility, Key::AllRoundExplained, {-41, -12}},
}};

// One value for every axis gives a regular shape, which is what the rings need.
RadarPolygon& AddPolygon(const Area& chart, std::string name, Color fill, Color outline, float value) {
  auto& polygon = ui::Node(chart, std::move(name)).Add<RadarPolygon>();
  polygon.values.assign(Abilities.size(), value);
  polygon.color = fill;
  polygon.outlineColor = outline;
  return polygon;
}

void AddAbilityNames(const Area& chart, Description& description) {
  for (size_t axis = 0; axis < Abilities.size(); ++axis) {
    const Ability& ability = Abilities[axis];
    const Vec2 end = RadarPolygon::AxisDirection(axis, Abilities.size()) * chart.width / 2.f;
    // The axis direction counts y upwards and the layout downwards, hence the minus. For an axis
    // pointing straight up in a chart 244 wide, the end is 122 up, and an offset of -23 puts the
    // name at -23 - 122 = -145.
    const Area place = chart.Centered(92, 32).Moved(end.x + ability.offset.x, ability.offset.y - end.y);
    const ui::ButtonView view = ui::LinkButton(place, ability.button, ability.name, theme::Strong);
    auto& button = view.object.Add<DescriptionButton>();
    button.description = description;
    button.text = view.label;
    button.key = ability.explanation;
    view.OnClick(button, &DescriptionButton::PushDown);
    // The order of this list matters: Description opens with its first button, here that of the
    // attack.
    description.descriptionButtons.emplace_back(button);
  }
}

Description& AddExplanation(const Area& area) {
  auto& description = ui::Card(area, "Explanation").Add<Description>();
  Area lines = Area(description.Owner()).Inset(theme::Margin, 12);
  description.titleText = ui::Label(lines.CutTop(28, 4), "TitleText", "", theme::Title.Left().In(theme::Accent));
  description.descriptionText = ui::Label(lines, "DescriptionText", "", theme::Note.Left().Top());
  return description;
}

// Ten days

constexpr float DateHeight = 44;
// Ten dates as long as "12/26" would touch if they lay level.
constexpr float DateSlant = 40;
// Space kept free above a full bar. The column, the scales and the page's height all count on the
// same value.
constexpr float PlotHeadroom = 16;

// `area` holds the plot, with room for the date below it and for the selection above it.
DayPlayGrapth& AddDayColumn(const Area& area, DayPlayGrapthManager& graph) {
  Object& object = ui::Node(area, "DayTemplate");
  auto& column = object.Add<DayPlayGrapth>();
  // The pointer sits on the whole column, so a press need not hit the narrow bar.
  auto& pointer = object.Add<DayPlayGrapthPointer>();
  column.dayPlayGrapthManager = pointer.dayPlayGrapthManager = graph;
  pointer.dayPlayGrapth = column;

  // Made before the bar and the date, so that it lies under them.
  column.arrowIcon = ui::Panel(object, "Selection", theme::Selection, 9).Owner();
  ui::Icon(Area(*column.arrowIcon).CutTop(0).Moved(0, -9), "Down", theme::Accent, 18);

  Area plot = object;
  plot.CutTop(PlotHeadroom);
  column.dayText = ui::Label(plot.CutBottom(DateHeight), "DayText", "", theme::Small);
  column.dayText->style.wrap = false;
  column.dayText->Owner().localEulerAngles.z = DateSlant;
  column.image = ui::Panel(plot.Centered(16, plot.height), "Bar", theme::ChartBar, 4);
  column.image->fillOrigin = Image::FillOrigin::Bottom;
  // The baseline is a strip of no height at the foot of the plot, so the point's local y counts up
  // from there. A day with half its games won stands at 0.5 * 190 = 95.
  column.dayPlayLinePoint = ui::GraphPoint(ui::Node(plot.CutBottom(0), "Baseline"), "Point", 9);
  return column;
}

// Games are counted on the left and the share of wins on the right.
void AddScales(const Area& plot, DayPlayGrapthManager& graph) {
  constexpr float Width = 26;
  const auto rule = [&](float height, std::string name, const char* share) -> Text& {
    // `height` is a fraction of the plot: 0.5 of 190 raises the line by 95. The negative inset
    // gives the strip of no height 18 units for the words.
    const Area line = Area(plot).CutBottom(0).Moved(0, -height * plot.height).Inset(0, -9);
    ui::Divider(line);
    // The words stand outside the plot. They take 26 units and a gap of 4 on each side, within the
    // 36 that the page leaves free there.
    ui::Label(Area(line).CutRight(Width).Moved(Width + 4, 0), "Share", share, theme::Small.Left().In(theme::Accent));
    return ui::Label(Area(line).CutLeft(Width).Moved(-Width - 4, 0), std::move(name), "0", theme::Small.Right());
  };
  // The zero never changes, so its text is not kept. The graph's controller rewrites the other two
  // counts, while the shares on the right are fixed.
  rule(0, "ZeroText", "0");
  graph.halfText = rule(0.5f, "HalfText", "50");
  graph.maxText = rule(1, "MaxText", "100");
}

void AddLegend(Area area) {
  ui::Panel(area.CutLeft(12, 8).Centered(12, 12), "BarSample", theme::ChartBar, 3);
  ui::Label(area.Column(0, 2), "BarCaption", Key::GamesPlayed, theme::Caption.Left());
  ui::GraphPoint(ui::Node(area.CutRight(12, 8), "PointSample"), "Point", 9);
  ui::Label(area.Column(1, 2), "PointCaption", Key::WinRatePercent, theme::Caption.Right());
}

}  // namespace

Object& BuildResultsPage(Area page) {
  // Nothing here is rebuilt while the screen is open, so the body is the two controllers alone.
  Object& body = ui::Node(page, "Body");
  auto& totals = body.Add<CumulativeText>();
  const auto figures = AddFigures(
      page.CutTop(FiguresHeight, theme::Gap),
      {{{"BattleCountText", Key::GamesPlayed}, {"VictoriesText", Key::WinsColumn}, {"PercentageText", Key::WinRate}}});
  totals.battlecount_text = figures[0];
  totals.totalvictories_text = figures[1];
  totals.winningpercentage_text = figures[2];
  totals.noneText = NoRate;
  // Cut off before the table is built, since the table takes all that is left of the page.
  totals.emptyNote = AddEmptyNote(page.CutBottom(NoteHeight, 8), Key::NoResultsYet);
  AddScoreTable(page, body.Add<ScoreBoard>());
  return body;
}

Object& BuildAbilitiesPage(Area page) {
  constexpr float Diameter = 244;
  constexpr int Rings = 4;
  Object& card = ui::Card(page.CutTop(374, theme::Gap), "Radar");
  const Area chart = Area(card).Centered(Diameter, Diameter).Moved(0, 6);
  RadarPolygon* rim = nullptr;
  // The rings lie at 0.25, 0.5, 0.75 and 1. After the loop `rim` points at the last and outermost
  // one.
  for (int ring = 1; ring <= Rings; ++ring) {
    rim = &AddPolygon(chart, "Ring", Color::Clear(), theme::Hairline, static_cast<float>(ring) / Rings);
  }

  Object& body = AddBody(chart);
  auto& radar = body.Add<RadarChartManager>();
  radar.radarChartLineUGUI = rim;
  radar.radarChartPolygonUGUI = AddPolygon(body, "Polygon", theme::ChartFill, theme::Accent, 0);
  radar.radarChartPolygonUGUI->outlineWidth = 2.5f;

  Description& description = AddExplanation(page.CutTop(112, 8));
  description.radarchartManager = radar;
  // The names go straight into the chart, after the body, so they lie over the polygon.
  AddAbilityNames(chart, description);
  radar.emptyNote = AddEmptyNote(page.CutTop(NoteHeight), Key::NoAbilitiesYet);
  return body;
}

Object& BuildTenDaysPage(Area page) {
  constexpr float ColumnHeight = PlotHeadroom + DayPlayGrapthManager::FullHeight + DateHeight;
  const auto figures = AddFigures(
      page.CutTop(FiguresHeight, theme::Gap),
      {{{"HeaderDayText", Key::DateColumn}, {"HeaderPlayText", Key::GamesPlayed}, {"HeaderWinText", Key::WinRate}}});
  // The 84 beyond the columns hold the insets of 14 above and below, the legend of 24 and its gap
  // of 30, with 2 to spare.
  Area card = Area(ui::Card(page.CutTop(ColumnHeight + 84, 8), "Graph")).Inset(0, 14);
  AddLegend(card.CutTop(24, 30).Inset(theme::Margin, 0));
  const Area columns = card.CutTop(ColumnHeight).Inset(36, 0);

  // The scales come first, to lie under the body.
  Area plot = ui::Node(columns, "Scales");
  plot.CutTop(PlotHeadroom);
  plot.CutBottom(DateHeight);
  Object& body = AddBody(columns);
  auto& graph = body.Add<DayPlayGrapthManager>();
  AddScales(plot, graph);

  constexpr int Days = DayPlayGrapthManager::DayCount;
  // The template takes the last of the ten columns, which is today's. The columns have no gap, so
  // copies shifted left by whole widths fill the other nine exactly.
  graph.dayPlayGrapth = AddDayColumn(Area(ui::Node(body, "Columns")).Column(Days - 1, Days, 0), graph);
  // Made after the columns, so the line lies over the bars. The points move in here as well once
  // the line is drawn.
  graph.uiLineGraphic = ui::GraphSegment(ui::Node(body, "Lines"), "Segment");
  graph.headerDayText = figures[0];
  graph.headerPlayText = figures[1];
  graph.headerWinText = figures[2];
  graph.emptyNote = AddEmptyNote(page.CutTop(NoteHeight), Key::NoRecentGames);
  return body;
}
