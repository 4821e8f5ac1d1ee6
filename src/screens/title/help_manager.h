#pragma once

#include <vector>

#include "engine/widgets/text.h"

// Shows one of the help's pages at a time.
class HelpManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> ruleSceneObjectList;
  engine::Ref<engine::Text> pageText;

  // A step past either end lands on the other.
  void RuleCountChange(int move);

 protected:
  void OnStart() override { ShowPage(0); }

 private:
  void ShowPage(int page);

  int rulePage_ = 0;
};
