#pragma once

#include <string>
#include <vector>

#include "engine/widgets/text.h"
#include "framework/localize/localize_manager.h"

class DescriptionButton;
class RadarChartManager;

// The panel that explains whichever ability was pressed last, beginning with the first.
class Description : public engine::Component {
 public:
  engine::Ref<RadarChartManager> radarchartManager;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descriptionText;
  std::vector<engine::Ref<DescriptionButton>> descriptionButtons;

  void SetDescription(const DescriptionButton& button, const std::string& text);

 protected:
  void OnStart() override;
};

// The name of an ability, which asks for its explanation.
class DescriptionButton : public engine::Component {
 public:
  engine::Ref<Description> description;
  std::string input;  // The explanation, as last looked up.
  engine::Ref<engine::Text> text;
  LocalizeManager::KEY key = LocalizeManager::KEY::None;
  int intKey = -1;  // A valid number replaces the key.

  void PushDown();
  void SetColor(float red, float green, float blue, float alpha) { text->color = {red, green, blue, alpha}; }

 protected:
  void OnValidate() override { ResolveKey(); }

 private:
  void ResolveKey();
};
