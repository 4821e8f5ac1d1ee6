/*
 * Adds up each ability over the latest games to set the radar's targets, and moves the drawn
 * values towards them on each frame.
 */
#include "screens/records/radar_chart_manager.h"

namespace {

constexpr int LatestGames = 11;
constexpr float FullScore = 100;
// An ability without points still gets a corner.
constexpr float LeastValue = 0.1f;

// The order is that of the axes, and must match the names placed around the chart.
constexpr std::array Scores{&RecordStatus::attack, &RecordStatus::defense, &RecordStatus::accuracy,
                            &RecordStatus::speed, &RecordStatus::allRound};

std::vector<RecordStatus> LatestRecords() {
  std::vector<RecordStatus> records;
  const int newest = SaveData::RecordStatusId();
  // With 30 as the newest, this reads 30 down to 20. A missing record is skipped, not replaced by
  // an older one.
  for (int id = newest; id > 0 && id > newest - LatestGames; --id) {
    if (const auto record = SaveData::StatusOf(id)) records.push_back(*record);
  }
  return records;
}

}  // namespace

void RadarChartManager::Rebuild() {
  const std::vector<RecordStatus> records = LatestRecords();
  for (size_t axis = 0; axis < Scores.size(); ++axis) {
    int sum = 0;
    for (const RecordStatus& record : records) sum += record.*Scores[axis];
    // A sum of 40 gives 0.4, and 100 or more fills the axis.
    statusList_[axis] = std::clamp(sum / FullScore, LeastValue, 1.f);
  }
  radarChartPolygonUGUI->values.assign(statusList_.size(), 0);
  emptyNote->SetActive(records.empty());
}

void RadarChartManager::OnFrame() {
  std::vector<float>& values = radarChartPolygonUGUI->values;
  std::ranges::transform(values, statusList_, values.begin(), Grown);
}
