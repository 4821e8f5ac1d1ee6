/*
 * Shows the explanation of the ability that was pressed, and sets its name apart by colour.
 */
#include "screens/records/description.h"

#include "framework/localize/text_localize.h"
#include "ui/theme.h"

void Description::SetDescription(const DescriptionButton& button, const std::string& text) {
  titleText->text = button.text->text;
  descriptionText->text = text;
  for (const DescriptionButton* each : descriptionButtons) {
    each->text->color = each == &button ? ui::theme::Accent : ui::theme::Ink;
  }
}

void Description::OnStart() {
  if (!descriptionButtons.empty()) descriptionButtons.front()->PushDown();
}

void DescriptionButton::PushDown() {
  ResolveKey();
  description->SetDescription(*this, input);
}

// The number is checked against the valid range before it becomes a key. Without any key, `input`
// keeps the text it was given.
void DescriptionButton::ResolveKey() {
  if (intKey > 0 && intKey <= TextLocalize::LastIntKey) key = LocalizeManager::KEY{intKey};
  if (key != LocalizeManager::KEY::None) input = LocalizeManager::Get(key);
}
