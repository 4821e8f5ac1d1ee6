/*
 * Builds the alert, menu and progress dialogs and hands back their root objects for the caller to
 * show. Buttons that carry a message are wired by Answering, which posts it on a click; Closes or
 * Cancels ties each button to the dialog's closing. PlanFor decides where a title goes before the
 * dialog is laid out.
 */
#include "desktop/dialogs/prompt.h"

#include <algorithm>

#include "framework/localize/text_keys.h"
#include "ui/kit/controls.h"
#include "ui/kit/dialog.h"

namespace desktop {
namespace {

namespace theme = ui::theme;

// Only the message scrolls, so a title that would crowd it out becomes its first paragraph.
ui::DialogPlan PlanFor(const std::string& title, const std::string& message) {
  constexpr float RoomForTitle = 1000;
  // A title keeps its place up to this width and with at most one line break.
  if (engine::MeasureText(title, theme::Heading.font) <= RoomForTitle && std::ranges::count(title, '\n') <= 1) {
    return {title, message};
  }
  return {.message = title + "\n\n" + message};
}

bool FitsHalfARow(const PromptButton& button) {
  constexpr float RoomForLabel = 150;
  return engine::MeasureText(button.label, theme::Title.font) <= RoomForLabel;
}

ui::ButtonView Answering(const ui::ButtonView& view, const PromptButton& button) {
  // Labels can be of any length, so one that is too long is cut short.
  view.label->style.ellipsis = true;
  // The answer is copied, since the button's description may be gone by the time of the click.
  return view.OnClick([answer = button.answer] { platform::PostJavaMessage(answer); });
}

void CloseOnBackKey(const ui::DialogView& dialog) {
  dialog.root.Add<ui::BackKey>(engine::Bind(dialog.opener, &DialogOpenClose::Close));
}

}  // namespace

engine::Object& BuildAlert(engine::Object& screen, const Alert& alert) {
  // The names follow the order of Alert's fields. The three buttons share a type, so a reordering
  // would still compile and swap them.
  const auto& [title, message, positive, neutral, negative] = alert;
  const int count = positive.has_value() + neutral.has_value() + negative.has_value();
  // Two short buttons share a row, the positive one on the right; any other set is stacked with
  // the positive one on top.
  const bool sideBySide = positive && negative && !neutral && FitsHalfARow(*positive) && FitsHalfARow(*negative);
  ui::DialogPlan plan = PlanFor(title, message);
  // Without buttons one row is still kept, for the OK button below.
  plan.buttonRows = sideBySide ? 1 : std::max(count, 1);
  ui::DialogView dialog = ui::Dialog(screen, "AlertDialog", plan);

  const auto columns = dialog.buttons.Columns<2>();
  if (positive) {
    const ui::Area area = sideBySide ? columns[1] : dialog.ButtonRow();
    dialog.Closes(Answering(ui::PrimaryButton(area, "PositiveButton", positive->label), *positive));
  }
  if (neutral) dialog.Closes(Answering(ui::Button(dialog.ButtonRow(), "NeutralButton", neutral->label), *neutral));
  if (negative) {
    const ui::Area area = sideBySide ? columns[0] : dialog.ButtonRow();
    dialog.Cancels(Answering(ui::Button(area, "NegativeButton", negative->label), *negative));
  } else {
    // With no negative button to cancel by, the back key needs its own way to close.
    CloseOnBackKey(dialog);
  }
  // There must be a way out for someone who has only a pointer.
  if (count == 0) dialog.Closes(ui::PrimaryButton(dialog.ButtonRow(), "OkButton", Key::Ok));
  return dialog.root;
}

engine::Object& BuildMenu(engine::Object& screen, const std::vector<PromptButton>& items) {
  constexpr float Pitch = theme::ButtonHeight + theme::Gap;
  // Half a row shows that there is more.
  constexpr float TallestList = 6.5f * Pitch;
  // The last item has no gap after it. The list must not be empty, or this would be negative.
  const float listHeight = items.size() * Pitch - theme::Gap;
  // Ten items would need ten pitches less a gap; the dialog shows six and a half and the rest
  // scrolls.
  ui::DialogView dialog = ui::Dialog(screen, "MenuDialog", {.contentHeight = std::min(listHeight, TallestList)});

  ui::Area list = ui::ScrollWithinMargins(dialog.content, "Items", listHeight);
  for (int index = 0; const PromptButton& item : items) {
    const ui::Area row = list.CutTop(theme::ButtonHeight, theme::Gap);
    dialog.Closes(Answering(ui::Button(row, "Item" + std::to_string(index++), item.label), item));
  }
  dialog.Cancels(ui::LinkButton(dialog.ButtonRow(), "CancelButton", Key::Cancel));
  return dialog.root;
}

engine::Object& BuildProgress(engine::Object& screen, const std::string& title, const std::string& message) {
  ui::DialogPlan plan = PlanFor(title, message);
  plan.contentHeight = ui::SpinnerSize;
  // No row is set aside, as there is nothing to press.
  plan.buttonRows = 0;
  const ui::DialogView dialog = ui::Dialog(screen, "ProgressDialog", plan);
  ui::Spinner(dialog.content, theme::Accent);
  // The empty handler is there to take the key and do nothing.
  dialog.root.Add<ui::BackKey>([] {});
  return dialog.root;
}

}  // namespace desktop
