/*
 * Shows the stored games as a table by computer level and as overall totals. In OnStart ScoreBoard
 * clones a row for each level and one for the sums, and Rerender fills them from GameRecordHolder,
 * so Rerender can run only once the rows exist. CumulativeText writes its figures once, when it
 * starts. Both need the holder's instance to be there by then.
 */
#include "screens/records/score_board.h"

#include <fmt/core.h>

#include "engine/widgets/image.h"
#include "screens/play/records/game_record_holder.h"
#include "state/settings_holders.h"

using namespace engine;

namespace {

constexpr int RowNumber = AIConfigHolder::numComputeLevel + 1;

// Gives 45.7 for 0.4567; the sign is left to the callers, which space it differently.
std::string Percentage(float rate) { return fmt::format("{:.1f}", rate * 100); }

}  // namespace

void TableRow::SetWonRate(float rate) { rateText->text = rate < 0 ? noneText : Percentage(rate) + "％"; }

void TableRow::SetBackgroundColor(bool isEven) { Owner().Get<Image>()->color = isEven ? evenColor : oddColor; }

void TableRow::OnCreate() {
  const auto text = [&](std::string_view name) { return Owner().Child(name)->Get<Text>(); };
  levelText = text("LevelText");
  wonText = text("WonText");
  lostText = text("LostText");
  rateText = text("RateText");
}

void ScoreBoard::Rerender() {
  GameRecordHolder& records = *GameRecordHolder::Instance();
  // An int level takes the SetCPULevel that adds the prefix and 1, a string the one that shows it
  // as it is.
  const auto fill = [&](int index, const auto& level, int won, int lost, float rate) {
    TableRow& row = *tableRows_[index];
    row.SetCPULevel(level);
    row.SetWonCount(won);
    row.SetLostCount(lost);
    row.SetWonRate(rate);
    row.SetBackgroundColor(index % 2 == 0);
  };
  for (int level = 0; level <= AIConfigHolder::maxComputeLevel; ++level) {
    fill(level, level, records.GetWonCountBySpecificAILevel(level), records.GetLostCountBySpecificAILevel(level),
         records.GetWonRateBySpecificAILevel(level));
  }
  fill(RowNumber - 1, allLevelText, records.CountAllWon(), records.CountAllLost(), records.CalcAllWonRate());
}

void ScoreBoard::OnStart() {
  for (int i = 0; i < RowNumber; ++i) {
    Object& row = Instantiate(*rowTemplate, baseRowRect->Parent());
    row.name = "Row" + std::to_string(i);
    // With the header at y 100 and 40 high, row 0 lands at 60 and row 1 at 20.
    row.localPosition = {0, baseRowRect->localPosition.y - baseRowRect->size.y * (i + 1), 0};
    row.SetActive(true);
    tableRows_.emplace_back(row.Get<TableRow>());
  }
  // The totals stand out.
  for (const auto& cell : tableRows_.back()->Owner().Children()) cell->Get<Text>()->style.font.bold = true;
  Rerender();
}

void CumulativeText::OnStart() {
  GameRecordHolder& records = *GameRecordHolder::Instance();
  const auto times = [](int count) { return std::to_string(count) + " 回"; };
  const int won = records.CountAllWon(), played = won + records.CountAllLost();
  battlecount_text->text = times(played);
  totalvictories_text->text = times(won);
  // The rate means nothing without a game, so the count is tested before the rate is asked for.
  winningpercentage_text->text = played == 0 ? noneText : Percentage(records.CalcAllWonRate()) + " ％";
  emptyNote->SetActive(played == 0);
}
