/*
 * Puts a text field into a question dialog and ties the two together, so that Enter in the field
 * runs the same handlers as the confirm button.
 */
#include "screens/kifu/name_dialog.h"

using namespace engine;

namespace {

// As many of the widest characters as a row of the list can show.
constexpr int LongestName = 24;

// It must sit on the field's own object, where OnEnable looks for the InputField.
class NameEntry : public Component {
 public:
  Ref<DialogOpenClose> opener;
  Ref<Button> confirm;

  void Submit() {
    // Enter can come again while the dialog closes, and confirming twice would, for example, save
    // the same game in two slots.
    if (!opener->IsClosing()) confirm->onClick();
  }

 protected:
  void OnEnable() override { Owner().Get<InputField>()->Focus(); }
};

}  // namespace

NameDialogView NameDialog(Object& page, std::string name, const ui::Words& title) {
  const ui::QuestionView question =
      ui::Question(page, std::move(name), {.title = title, .contentHeight = ui::theme::ButtonHeight}, Key::SaveName);
  InputField& field = ui::TextField(question.dialog.content, "NameField", Key::NamePlaceholder, LongestName);
  auto& entry = field.Owner().Add<NameEntry>();
  entry.opener = question.dialog.opener;
  entry.confirm = question.confirm.control;
  field.onSubmit.Add(Bind(entry, &NameEntry::Submit));
  return {question, field};
}
