#pragma once

#include <array>

#include "screens/records/record_scroll_manager.h"
#include "state/save_data.h"
#include "ui/charts/radar_polygon.h"

// Sums the ability scores of the latest games, and lets the radar grow to that shape.
class RadarChartManager : public RecordPageBody {
 public:
  RadarChartManager() : RecordPageBody(RecordScrollManager::Abilities) {}

  engine::Ref<RadarPolygon> radarChartPolygonUGUI;
  engine::Ref<RadarPolygon> radarChartLineUGUI;  // The chart's rim.
  engine::Ref<engine::Object> emptyNote;

 protected:
  void Rebuild() override;
  void OnFrame() override;

 private:
  // Where each axis is heading, by SaveData::StatusName.
  std::array<float, SaveData::StatusCount> statusList_{};
};
