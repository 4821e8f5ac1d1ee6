/*
 * Builds modal cards over a dimmed page. Dialog measures its plan's words once, sizes the frame to
 * them and returns areas for the caller to fill; Notice and Question build on it. FittingDialog
 * starts from an empty Dialog and lets a FrameFitter measure again as the words change. The shield
 * and the back key both ask the dialog's DialogOpenClose whether it is closing.
 */
#include "ui/kit/dialog.h"

#include "framework/localize/text_keys.h"
#include "ui/kit/controls.h"
#include "ui/kit/page.h"

namespace ui {

using namespace engine;

namespace {

constexpr float Padding = 21;
constexpr float Spacing = 14;
// Centred in the 744 above the banner strip, a frame of this height leaves 42 free above and
// below.
constexpr float TallestFrame = 660;
constexpr float FrameCorner = 20;

// Keeps a closing dialog's buttons from being pressed a second time.
class ClosingShield : public Component {
 public:
  Ref<DialogOpenClose> opener;
  Ref<Object> shield;

 protected:
  // The shield can still be up from the last closing and would block the reopened dialog.
  void OnEnable() override { shield->SetActive(false); }
  void OnLateFrame() override { shield->SetActive(opener->IsClosing()); }
};

class ShownAction : public Component {
 public:
  explicit ShownAction(Action action) : action_(std::move(action)) {}

 protected:
  void OnEnable() override { action_(); }

 private:
  Action action_;
};

float WithSpacing(float height) { return height > 0 ? height + Spacing : 0; }

// Gaps lie only between rows: 2 rows take 2 * 64 - 12 = 116. No rows would give -12, hence the
// floor.
float HeightOfRows(int count) { return std::max(0.f, count * (theme::ButtonHeight + theme::Gap) - theme::Gap); }

// FrameFitter looks up "Shadow" and "Face" by these names. The filter's collider keeps taps from
// what lies behind.
Object& AddFrame(Object& root, float width, float height) {
  Object& backFilter = Panel(root, "Back Filter", theme::Dim).Owner();
  backFilter.Add<Collider>();

  Object& frame = Node(Body(root).Centered(width, height), "Frame");
  Panel(Area(frame).Inset(4).Moved(0, 8), "Shadow", theme::Shadow, FrameCorner).softness = 16;
  Panel(frame, "Face", theme::Card, FrameCorner);
  return frame;
}

// Lays a FittingDialog out again whenever it opens or its words change.
class FrameFitter : public Component {
 public:
  Ref<Text> title;
  Ref<Text> message;
  Ref<ScrollView> scroll;
  Ref<Object> buttons;

 protected:
  void OnEnable() override { Refit(); }
  void OnLateFrame() override {
    if (title->text != fittedTitle_ || message->text != fittedMessage_) Refit();
  }

 private:
  // One row of buttons makes fixedHeight 70 + 52 = 122, which leaves up to 538 for the words
  // before they scroll.
  void Refit() {
    Object& frame = Owner();
    const float textWidth = frame.size.x - 2 * Padding;
    // Remembering each text as it is measured keeps OnLateFrame from fitting again until one
    // differs.
    const float titleHeight = HeightOf(fittedTitle_ = title->text, theme::Heading, textWidth);
    const float messageHeight = HeightOf(fittedMessage_ = message->text, theme::Note, textWidth);
    const float wordsHeight = messageHeight > 0 ? WithSpacing(titleHeight) + messageHeight : titleHeight;
    const float buttonsHeight = StackButtons();
    const float fixedHeight = 2 * (Padding + Spacing) + buttonsHeight;
    const float shownHeight = std::min(wordsHeight, TallestFrame - fixedHeight);

    const float growth = fixedHeight + shownHeight - frame.size.y;
    for (Object* layer : {&frame, frame.Child("Shadow"), frame.Child("Face")}) layer->size.y += growth;
    Area rest = Area(frame).Inset(Padding);
    rest.CutTop(Spacing / 2);
    Fit(*buttons, rest.CutBottom(buttonsHeight));
    Object& window = scroll->Owner();
    // The window reaches 16 beyond the text on both sides. The content is inset by the same 16
    // below, so lines wrap at the textWidth that was measured.
    Fit(window, rest.CutTop(shownHeight).Inset(-theme::Margin, 0));
    Fit(*window.Child("Thumb"), window);
    Fit(*scroll->content, Area(window).CutTop(wordsHeight));

    Area words = Area(*scroll->content).Inset(theme::Margin, 0);
    Fit(title->Owner(), words.CutTop(titleHeight));
    Fit(message->Owner(), words.CutBottom(messageHeight));
    message->style.align = shownHeight < wordsHeight ? Align::Left : Align::Center;
  }

  // Returns their height.
  float StackButtons() {
    const auto isShown = [](const auto& button) { return button->IsActiveSelf(); };
    // Hidden buttons take no row. The height is set first because the rows are cut from it.
    buttons->size.y = HeightOfRows(static_cast<int>(std::ranges::count_if(buttons->Children(), isShown)));
    Area rows(*buttons);
    for (const auto& button : buttons->Children()) {
      if (isShown(button)) Fit(*button, rows.CutTop(theme::ButtonHeight, theme::Gap));
      button->GetInChildren<Text>()->style.ellipsis = true;
    }
    return buttons->size.y;
  }

  std::string fittedTitle_;
  std::string fittedMessage_;
};

}  // namespace

ButtonView DialogView::Closes(const ButtonView& button) const {
  return button.OnClick(opener, &DialogOpenClose::Close);
}

ButtonView DialogView::Cancels(const ButtonView& button) const {
  // The key calls onClick without a tap that the shield could stop, so it checks for closing
  // itself. onClick is looked up at the press, so actions added later run too. Refs are captured
  // because this view may be gone by then.
  root.Add<BackKey>([opener = Ref(opener), control = Ref(button.control)] {
    if (!opener->IsClosing() && control->IsLive() && control->interactable) control->onClick();
  });
  return Closes(button);
}

DialogView Dialog(Object& page, std::string name, const DialogPlan& plan) {
  Object& root = Node(page, std::move(name));
  // Off before any component is added: ClosingShield uses its shield as soon as it is enabled, and
  // that is set further down.
  root.SetActive(false);
  if (!page.sortingOrder) root.sortingOrder = theme::order::Dialog;

  const float textWidth = plan.width - 2 * Padding;
  const float titleHeight = HeightOf(plan.title, theme::Heading, textWidth);
  const float buttonsHeight = HeightOfRows(plan.buttonRows);
  const float fixedHeight =
      2 * Padding + Spacing + WithSpacing(titleHeight) + WithSpacing(plan.contentHeight) + buttonsHeight;
  const float messageHeight = HeightOf(plan.message, theme::Note, textWidth);
  // The message gets what the other parts leave. With a title 30 high and one row of buttons,
  // fixedHeight is 56 + 44 + 52 = 152, so at most 494 of it shows, and 152 + 494 + 14 makes 660.
  const float shownHeight = std::min(messageHeight, TallestFrame - fixedHeight - Spacing);

  Object& frame = AddFrame(root, plan.width, fixedHeight + WithSpacing(shownHeight));
  Area rest = Area(frame).Inset(Padding);
  rest.CutTop(Spacing / 2);
  // Skips the gap after an empty part, just as WithSpacing left it out of the frame's height.
  const auto cut = [&](float height) { return rest.CutTop(height, height > 0 ? Spacing : 0); };
  Text& title = Label(cut(titleHeight), "TitleText", plan.title, theme::Heading);
  Area messageArea = cut(shownHeight);
  const bool scrolls = shownHeight < messageHeight;
  if (scrolls) messageArea = ScrollWithinMargins(messageArea, "MessageScroll", messageHeight);
  Text& message = Label(messageArea, "MessageText", plan.message, scrolls ? theme::Note.Left() : theme::Note);
  const Area content = cut(plan.contentHeight);

  auto& opener = root.Add<DialogOpenClose>();
  opener.fast = true;
  auto& closing = root.Add<ClosingShield>();
  closing.opener = opener;
  closing.shield = Node(root, "Shield").Add<Collider>().Owner();
  return {root, frame, opener, title, message, content, rest.CutBottom(buttonsHeight)};
}

DialogView FittingDialog(Object& page, std::string name) {
  DialogView dialog = Dialog(page, std::move(name), {});
  auto& fitter = dialog.frame.Add<FrameFitter>();
  fitter.title = dialog.title;
  fitter.message = dialog.message;
  fitter.scroll = ScrollArea(dialog.content, "MessageScroll", 0);
  for (Text* words : {&dialog.title, &dialog.message}) words->Owner().SetParent(fitter.scroll->content);
  // Buttons made in dialog.buttons become children of this node, which is where StackButtons looks
  // for them.
  fitter.buttons = Node(dialog.buttons, "Buttons");
  dialog.buttons = *fitter.buttons;
  return dialog;
}

void CloseDialog(Object& dialog) {
  // A dialog under a hidden parent is switched off itself, so it does not come back with the
  // parent.
  if (auto* opener = dialog.Get<DialogOpenClose>(); opener && dialog.IsActive()) {
    opener->End();
  } else {
    dialog.SetActive(false);
  }
}

void WhenShown(Object& dialog, Action action) { dialog.Add<ShownAction>(std::move(action)); }

DialogView Notice(Object& page, std::string name, const Words& title, const Words& message) {
  DialogView dialog = Dialog(page, std::move(name), {title, message});
  dialog.Cancels(PrimaryButton(dialog.ButtonRow(), "OkButton", Key::Ok));
  return dialog;
}

QuestionView Question(Object& page, std::string name, const DialogPlan& plan, const Words& confirm) {
  DialogView dialog = Dialog(page, std::move(name), plan);
  // The row is cut before the view is copied into the result, so dialog.buttons there starts below
  // it.
  const auto columns = dialog.ButtonRow().Columns<2>();
  return {dialog, dialog.Cancels(Button(columns[0], "CancelButton", Key::Cancel)),
          dialog.Closes(PrimaryButton(columns[1], "ConfirmButton", confirm))};
}

}  // namespace ui
