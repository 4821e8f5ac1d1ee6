/*
 * Builds four dialogs, each in a queue slot of its own, and wires their buttons to the RateDialog
 * and SecondRateDialog components on the queue's object. The question leads to the store dialog or
 * the feedback form, and the form to the thanks. Nothing is shown at this point: a component
 * activates a dialog later, and the queue gives it its turn.
 */
#include "screens/prompts/rating_prompt.h"

#include "screens/prompts/prompt_queue.h"
#include "ui/kit.h"

using engine::Object;
namespace theme = ui::theme;

namespace {

void AddQuestion(Object& slot, SecondRateDialog& rating) {
  ui::DialogView dialog = ui::FittingDialog(slot, "RateQuestion");
  rating.dialog1 = dialog.root;
  ui::WhenShown(dialog.root, engine::Bind(rating, &SecondRateDialog::QuestionShown));
  rating.secondRateMeesageText = dialog.title;
  // The labels are empty here because SecondRateDialog::OnStart writes the texts of the question
  // and both buttons.
  rating.secondRateButtonYText =
      ui::PrimaryButton(dialog.ButtonRow(), "YesButton", "").OnClick(rating, &SecondRateDialog::DialogPositive1).label;
  rating.secondRateButtonNoText =
      ui::Button(dialog.ButtonRow(), "NoButton", "").OnClick(rating, &SecondRateDialog::Dialognegative1).label;
  // Back closes the question without running either answer's handler, so no other dialog follows.
  dialog.root.Add<ui::BackKey>(engine::Bind(dialog.opener, &DialogOpenClose::Close));
}

Object& AddStoreDialog(Object& slot, RateDialog& store) {
  constexpr int StarCount = 5;
  constexpr float StarSize = 34, StarPitch = 42;
  ui::DialogView dialog = ui::Dialog(
      slot, "RateStore",
      {.title = Key::ReviewTitle, .message = Key::ReviewMessage, .contentHeight = StarSize, .buttonRows = 2});
  // Five columns of 42 make a row 210 wide, and icons of 34 leave 8 between neighbours.
  const ui::Area stars = dialog.content.Centered(StarCount * StarPitch, StarSize);
  for (int star = 0; star < StarCount; ++star)
    ui::Icon(stars.Column(star, StarCount, 0), "Star", theme::Star, StarSize);

  ui::PrimaryButton(dialog.ButtonRow(), "RateButton", Key::Rate).OnClick(store, &RateDialog::RatePositive);
  const auto pair = dialog.ButtonRow().Columns<2>();
  ui::Button(pair[0], "NoButton", Key::NoThanks).OnClick(store, &RateDialog::RateNegative);
  // Later is the one answer here that is not final: it sets the count of games back to 0 and
  // leaves AppRateFlg alone.
  dialog.Cancels(ui::Button(pair[1], "LaterButton", Key::Later).OnClick(store, &RateDialog::RateNeutral));
  return dialog.root;
}

void AddFeedbackForm(Object& slot, SecondRateDialog& rating) {
  constexpr int LongestFeedback = 500;
  const ui::QuestionView form =
      ui::Question(slot, "FeedbackForm",
                   {.title = Key::FeedbackTitle, .message = Key::FeedbackMessage, .contentHeight = theme::ButtonHeight},
                   Key::SendFeedback);
  rating.dialog2 = form.dialog.root;
  rating.inputField = ui::TextField(form.dialog.content, "FeedbackField", Key::FeedbackPlaceholder, LongestFeedback);
  rating.sendButton = form.confirm.OnClick(rating, &SecondRateDialog::DialogPositive2).control;
  // A submit may still arrive while the form is closing. The field keeps its text, so without the
  // check the same feedback would be sent twice.
  rating.inputField->onSubmit.Add([rating = engine::Ref(rating), opener = engine::Ref(form.dialog.opener)] {
    if (!opener->IsClosing()) rating->DialogPositive2();
  });
  form.cancel.OnClick(rating, &SecondRateDialog::Dialognegative2);
}

void AddThanks(Object& slot, SecondRateDialog& rating) {
  ui::DialogView dialog = ui::Dialog(slot, "FeedbackThanks", {Key::ThanksTitle, Key::ThanksMessage});
  rating.dialog3 = dialog.root;
  dialog.Cancels(ui::PrimaryButton(dialog.ButtonRow(), "CloseButton", Key::Close))
      .OnClick(rating, &SecondRateDialog::DialogPositive3);
}

}  // namespace

RateDialog& AddRatingPrompt(Object& page) {
  constexpr float TimeToSeeTheResult = 1;
  PromptQueue& queue = PromptQueue::AddTo(page);
  queue.leadIn = TimeToSeeTheResult;
  auto& store = queue.Owner().Add<RateDialog>();
  auto& rating = queue.Owner().Add<SecondRateDialog>();
  store.secondRateDialog = rating;

  // NextSlot searches from the first slot made, so the order of these calls decides which of
  // several waiting dialogs goes first.
  AddQuestion(queue.NewSlot(), rating);
  // Both components hold the same store dialog, since SecondRateDialog opens it and RateDialog
  // closes it.
  store.rateDialog = rating.rateDialog = AddStoreDialog(queue.NewSlot(), store);
  AddFeedbackForm(queue.NewSlot(), rating);
  AddThanks(queue.NewSlot(), rating);
  return store;
}
