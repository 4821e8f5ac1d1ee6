#pragma once

#include "ui/kit.h"

// Asks for a saved game's name. The field, "NameField", has the keyboard from the start, and Enter confirms.
struct NameDialogView {
  ui::QuestionView question;
  engine::InputField& field;
};
NameDialogView NameDialog(engine::Object& page, std::string name, const ui::Words& title);
