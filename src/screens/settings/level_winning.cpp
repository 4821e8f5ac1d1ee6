/*
 * Loads the wins and losses of each level once, then writes the dropdown's options from them, and
 * again whenever the display language differs from the one last written.
 */
#include "screens/settings/level_winning.h"

#include <fmt/core.h>

#include "engine/widgets/dropdown.h"
#include "framework/localize/text_keys.h"

namespace {

// 0.456 gives 45.6％, while 0 and negative rates give the dash.
std::string RateText(float rate) { return rate > 0 ? fmt::format(" {:.1f}％", 100 * rate) : "  - "; }

}  // namespace

void Level_Winning::OnCreate() {
  for (int level = 0; level < std::ssize(recordDatas_); ++level) {
    recordDatas_[level] = {SaveData::LevelWonLoad(level), SaveData::LevelLostLoad(level)};
  }
  Fill();
}

void Level_Winning::OnFrame() {
  if (language_ != LocalizeManager::NowLanguage) Fill();
}

void Level_Winning::Fill() {
  language_ = LocalizeManager::NowLanguage;
  const std::string word = LocalizeManager::Get(Key::Level);
  std::vector<std::string>& options = Owner().Get<engine::Dropdown>()->options;
  options.clear();
  // The size grows with each push, so the levels are numbered from 1.
  for (const GameRecordHolder::RecordData& record : recordDatas_) {
    // The wide space keeps the level's number from running into the rate.
    options.push_back(fmt::format("{} {}\u3000{}", word, options.size() + 1, RateText(record.WonRate())));
  }
}
