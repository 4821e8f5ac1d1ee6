#pragma once

#include "framework/behaviours/dialog_open_close.h"
#include "ui/kit/buttons.h"

namespace ui {

struct DialogPlan {
  Words title;
  Words message;            // Scrolls when it is very long.
  float contentHeight = 0;  // Room for the caller's own things, below the message.
  int buttonRows = 1;
  float width = 402;
};

// A card that grows in over a dimmed screen and takes all taps. It starts hidden: activating `root` opens it, and
// `opener` closes it with its animation, during which its buttons are dead.
struct DialogView {
  engine::Object& root;
  engine::Object& frame;
  DialogOpenClose& opener;
  engine::Text& title;
  engine::Text& message;
  Area content;
  Area buttons;

  // The next row of `buttons`, from the top.
  Area ButtonRow() { return buttons.CutTop(theme::ButtonHeight, theme::Gap); }
  // Makes the button close the dialog, after whatever it did so far.
  ButtonView Closes(const ButtonView& button) const;
  // The same, and the back key presses it. A dialog without such a button leaves the key to the screen.
  ButtonView Cancels(const ButtonView& button) const;
};

// `page` is an object that fills the screen. The frame is as tall as the plan's words need in the current language.
DialogView Dialog(engine::Object& page, std::string name, const DialogPlan& plan);

// A dialog whose words are set later and may be of any length. Its frame follows them, title and message scroll as one
// when they must, and its buttons take a row each while they are shown.
DialogView FittingDialog(engine::Object& page, std::string name);

// Closes any object: with its animation if it is a dialog on the screen, and otherwise at once.
void CloseDialog(engine::Object& dialog);

// Runs `action` each time `dialog` comes onto the screen. That can be long after it was activated, as when it waits
// for its turn among a screen's prompts.
void WhenShown(engine::Object& dialog, engine::Action action);

// A dialog with one button, "OkButton".
DialogView Notice(engine::Object& page, std::string name, const Words& title, const Words& message);

// A question with "CancelButton" and "ConfirmButton". Both close it; add what else they do.
struct QuestionView {
  DialogView dialog;
  ButtonView cancel;
  ButtonView confirm;
};
QuestionView Question(engine::Object& page, std::string name, const DialogPlan& plan, const Words& confirm);

// Runs an action for the back key while its object is the topmost on the screen that wants it.
class BackKey : public engine::Component, public engine::BackHandler {
 public:
  explicit BackKey(engine::Action action) : action_(std::move(action)) {}

  void OnBack() override { action_(); }

 private:
  engine::Action action_;
};

}  // namespace ui
