#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/localize/localize_manager.h"

// What one page of the help says: figures side by side, a paragraph, then a list. Any of them may be missing.
struct HelpPage {
  struct Figure {
    LocalizeManager::KEY caption;
    std::vector<std::string> rows;  // See ui::Diagram.
  };

  // Led by an icon or by a name.
  struct Entry {
    LocalizeManager::KEY text;
    std::string_view icon = {};
    LocalizeManager::KEY name = {};
  };

  LocalizeManager::KEY title;
  std::vector<Figure> figures = {};
  LocalizeManager::KEY text = {};
  std::vector<Entry> entries = {};
};

std::vector<HelpPage> HelpPages();
