#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/localize/localize_manager.h"

namespace desktop {

// A piece of advice on playing. Its text makes sense without the title and the diagram.
struct Tip {
  LocalizeManager::KEY title;
  LocalizeManager::KEY text;
  std::vector<std::string> diagram;  // See ui::Diagram.
};

const std::vector<Tip>& Tips();

// Deals the tips from a random one on, so that none comes twice before all have come.
class TipDeck {
 public:
  const Tip& Next();

 private:
  std::optional<int> last_;
};

}  // namespace desktop
