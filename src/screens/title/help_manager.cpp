/*
 * Switches pages so that just one is active, and writes a counter that starts from one, such as
 * 1/8; null entries are skipped but still counted.
 */
#include "screens/title/help_manager.h"

#include <fmt/core.h>

void HelpManager::RuleCountChange(int move) {
  const int count = std::ssize(ruleSceneObjectList), page = rulePage_ + move;
  ShowPage(page < 0 ? count - 1 : page >= count ? 0 : page);
}

void HelpManager::ShowPage(int page) {
  rulePage_ = page;
  for (int i = 0; i < std::ssize(ruleSceneObjectList); ++i) {
    if (engine::Object* each = ruleSceneObjectList[i]) each->SetActive(i == page);
  }
  pageText->text = fmt::format("{}/{}", page + 1, ruleSceneObjectList.size());
}
