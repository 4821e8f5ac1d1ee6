/*
 * Builds the ten-day graph from the saved records by copying a template column for each day, then
 * joins the columns' points in a routine. Bars are relative to the busiest day, so Rebuild has to
 * read all the days before it can initialize any column. SetLine takes the points out of their
 * columns, which is why OnDisable has to destroy them separately.
 */
#include "screens/records/day_play_grapth_manager.h"

#include <fmt/core.h>

#include "state/save_data.h"

using namespace engine;

namespace {

constexpr float LineWait = 0.01f;

// A day without games gets 0, which puts its point on the baseline, and a graph without games has
// only empty bars.
float Share(int part, int whole) { return whole == 0 ? 0 : static_cast<float>(part) / whole; }

}  // namespace

void DayPlayGrapthManager::HeaderSet(const DayPlayGrapth& column) {
  const DateTime day = column.dateTimeSet;
  headerDayText->text = fmt::format("{}/{}/{}", day.Year(), day.Month(), day.Day());
  headerPlayText->text = std::to_string(column.playSet);
  // Whole-number division drops the fraction: 2 wins in 3 games give 200 / 3 = 66.
  headerWinText->text = fmt::format("{}%", column.playSet == 0 ? 0 : column.winSet * 100 / column.playSet);
  // Columns are compared by address, so a copy of a column would leave every arrow hidden.
  for (const DayPlayGrapth* each : dayPlayGrapthList_) each->arrowIcon->SetActive(each == &column);
}

Routine DayPlayGrapthManager::SetLine(float wait) {
  co_await Seconds(wait);
  Object* const lines = uiLineGraphic->Owner().Parent();
  std::vector<Vec2> positions;
  for (const DayPlayGrapth* column : dayPlayGrapthList_) {
    // Under one common parent the points' local positions can be compared and joined.
    column->dayPlayLinePoint->SetParent(lines, true);
    positions.emplace_back(column->dayPlayLinePoint->localPosition);
  }
  uiLineGraphic->points = positions;

  // Ten points give nine segments. Writing `i + 1 <` also keeps an empty list from wrapping below
  // zero.
  for (size_t i = 0; i + 1 < positions.size(); ++i) {
    Object& segment = Instantiate(uiLineGraphic->Owner(), lines);
    segment.Get<UILineGraphic>()->points = {positions[i], positions[i + 1]};
    segment.SetActive(true);
    linePointList_.emplace_back(segment);
  }
}

void DayPlayGrapthManager::Rebuild() {
  dayPlayGrapth->Owner().SetActive(false);
  uiLineGraphic->Owner().SetActive(false);
  for (const DayPlayGrapth* column : std::exchange(dayPlayGrapthList_, {})) column->Owner().Destroy();

  int mostGames = 0;
  for (int daysAgo = 0; daysAgo < DayCount; ++daysAgo) mostGames = std::max(mostGames, AddColumn(daysAgo).playSet);
  for (DayPlayGrapth* column : dayPlayGrapthList_) {
    column->Initialize(Share(column->playSet, mostGames), Share(column->winSet, column->playSet) * FullHeight,
                       column->dateTimeSet);
  }
  HeaderSet(*dayPlayGrapthList_.front());
  maxText->text = std::to_string(mostGames);
  halfText->text = fmt::format("{}", mostGames / 2.0);
  emptyNote->SetActive(mostGames == 0);
  StartRoutine(SetLine(LineWait));
}

void DayPlayGrapthManager::OnDisable() {
  // A line that is still to be drawn would join points that are gone.
  StopAllRoutines();
  // The columns stay listed until Rebuild destroys them, so a second disabling can meet points
  // that are already gone.
  for (const DayPlayGrapth* column : dayPlayGrapthList_) {
    if (column && column->dayPlayLinePoint) column->dayPlayLinePoint->Destroy();
  }
  for (Object* segment : std::exchange(linePointList_, {})) {
    if (segment) segment->Destroy();
  }
}

DayPlayGrapth& DayPlayGrapthManager::AddColumn(int daysAgo) {
  Object& object = Instantiate(dayPlayGrapth->Owner(), dayPlayGrapth->Owner().Parent());
  object.name = "Day" + std::to_string(daysAgo);
  // Day 0 stays in the template's place, and day 3 moves three widths to the left.
  object.localPosition.x -= object.size.x * daysAgo;
  object.SetActive(true);

  DayPlayGrapth& column = *dayPlayGrapthList_.emplace_back(object.Get<DayPlayGrapth>());
  column.dateTimeSet = DateTime::Today().AddDays(-daysAgo);
  const RecordDayPlay record = SaveData::DayPlayOf(column.dateTimeSet).value_or(RecordDayPlay{});
  column.playSet = record.play;
  column.winSet = record.win;
  return column;
}
