#include "screens/settings/level_winning.h"

#include <fmt/core.h>

#include "engine/widgets/dropdown.h"
#include "framework/localize/text_keys.h"
#include "state/settings_holders.h"

namespace {

std::string RateText(int level) {
  const int won = SaveData::LevelWonLoad(level), lost = SaveData::LevelLostLoad(level);
  return won == 0 ? "  - " : fmt::format(" {:.1f}％", 100.0 * won / (won + lost));
}

}  // namespace

std::vector<std::string> Level_Winning::Options() {
  const std::string word = LocalizeManager::Get(Key::Level);
  std::vector<std::string> options;
  options.reserve(AIConfigHolder::numComputeLevel);
  for (int level = 0; level < AIConfigHolder::numComputeLevel; ++level) {
    // The wide space keeps the level's number from running into the rate.
    options.push_back(fmt::format("{} {}\u3000{}", word, level + 1, RateText(level)));
  }
  return options;
}

void Level_Winning::OnFrame() {
  if (language_ != LocalizeManager::NowLanguage) Fill();
}

void Level_Winning::Fill() {
  language_ = LocalizeManager::NowLanguage;
  Owner().Get<engine::Dropdown>()->options = Options();
}
