#pragma once

#include <vector>

#include "screens/records/day_play_grapth.h"
#include "screens/records/record_scroll_manager.h"
#include "ui/charts/ui_line_graphic.h"

// The games of today and the nine days before: bars relative to the busiest day, a line through the shares of wins,
// and a header that describes one day.
class DayPlayGrapthManager : public RecordPageBody {
 public:
  static constexpr int DayCount = 10;
  // Of the point of a day on which every game was won.
  static constexpr float FullHeight = 190;

  DayPlayGrapthManager() : RecordPageBody(RecordScrollManager::TenDays) {}

  // Templates. The column stands in today's place, and earlier days go to its left.
  engine::Ref<DayPlayGrapth> dayPlayGrapth;
  engine::Ref<UILineGraphic> uiLineGraphic;

  engine::Ref<engine::Text> maxText, halfText;
  engine::Ref<engine::Text> headerDayText, headerPlayText, headerWinText;
  engine::Ref<engine::Object> emptyNote;

  void HeaderSet(const DayPlayGrapth& column);
  // Joins the days' points.
  engine::Routine SetLine(float wait);

 protected:
  void Rebuild() override;
  void OnDisable() override;

 private:
  DayPlayGrapth& AddColumn(int daysAgo);

  std::vector<engine::Ref<DayPlayGrapth>> dayPlayGrapthList_;  // Today first.
  std::vector<engine::Ref<engine::Object>> linePointList_;
};
