/*
 * Builds the row of buttons under the play screen, the dialogs that some of them open, and the
 * buttons that replace them while the finished board is viewed. Each button is wired to the part
 * of the game that acts on it, and that part gets references back to what it must show, hide or
 * block. The game's hud, result screen, take-back and hint shop, and the TimeManager, must
 * therefore exist before these functions run. What should vanish behind the result sheet is added
 * to its playControls.
 */
#include "screens/play/board/board_manager.h"
#include "screens/play/flow/take_back.h"
#include "screens/play/flow/time_manager.h"
#include "screens/play/hints/hint_shop.h"
#include "screens/play/hud/play_hud.h"
#include "screens/play/hud/play_texts.h"
#include "screens/play/hud/result_screen.h"
#include "screens/play/layout/play_layout.h"

using namespace engine;
namespace theme = ui::theme;

namespace {

constexpr float RoundSize = 52;
constexpr float RoundGap = 10;

// No question costs the player time, or stays open once the game is decided.
Object& Asks(const ui::DialogView& dialog, GameManager& game) {
  // Each dialog built here goes through this function, which enters its root in both lists. One
  // that skipped it would let the clock run on behind it.
  TimeManager::Instance()->standsStillBehind.emplace_back(dialog.root);
  game.hud->questions.emplace_back(dialog.root);
  return dialog.root;
}

// Resigning is registered before going back to the title, so the game is given up before the
// screen is left.
void Leave(GameManager& game, const ui::ButtonView& button) {
  button.OnClick(game, &GameManager::Resign).OnClick(game, &GameManager::TitleBackButton);
}

// One button serves both modes. In a puzzle it leaves at once, and in a game it only opens a
// question whose confirm button does the leaving.
void BuildResign(const ui::Area& area, Object& page, GameManager& game) {
  const ui::ButtonView button =
      ui::RoundButton(area, "ResignButton", GameManager::StageMode ? "Back" : "Flag", Key::ResignCaption);
  game.hud->toryoButton = button.control;
  game.resultScreen->playControls.emplace_back(button.object);
  auto& captions = button.object.Add<BackorFinishText>();
  captions.Text = button.label;
  // This second caption is put on the owner of the first, so both lie in one place until
  // BackorFinishText turns one of them off.
  captions.Back = ui::Label(button.label->Owner(), "BackText", Key::Back, theme::Caption);

  // Leaving a puzzle costs nothing, so there is nothing to ask.
  if (GameManager::StageMode) return Leave(game, button);
  const ui::QuestionView question =
      ui::Question(page, "ResignDialog", {Key::ResignTitle, Key::ResignMessage}, Key::ResignCaption);
  Leave(game, question.confirm);
  button.OnClick(Asks(question.dialog, game), &Object::SetActive, true);
}

// Unlike the resign button, this one does not open its dialog by itself. The press goes to
// TakeBack, which holds the dialog and so can decide what the press does.
Object& BuildTakeBack(const ui::Area& area, Object& page, GameManager& game) {
  TakeBack& takeBack = *game.takeBack;
  const ui::ButtonView button = ui::RoundButton(area, "UndoButton", "Undo", Key::UndoCaption);
  takeBack.backButton = button.OnClick(takeBack, &TakeBack::MattaDialogButton).control;

  const ui::QuestionView question =
      ui::Question(page, "MattaDialog", {Key::TakeBackTitle, Key::TakeBackMessage}, Key::TakeBackConfirm);
  question.confirm.OnClick(takeBack, &TakeBack::MattaUseButton);
  question.cancel.OnClick(takeBack, &TakeBack::MattaCancelButton);
  takeBack.mattaDialog = Asks(question.dialog, game);
  return button.object;
}

// The dialog has two rows of buttons, and each ButtonRow call takes the next one: first the button
// that gets a hint, then the one that cancels. Both calls are needed to use up the buttonRows of
// 2.
Object& BuildHintDialog(Object& page, GameManager& game) {
  HintShop& shop = *game.hintShop;
  ui::DialogView dialog = ui::Dialog(page, "HintDialog", {Key::HintCaption, Key::HintMessage, 0, /*buttonRows=*/2});
  const ui::ButtonView pay = ui::Pressable(dialog.ButtonRow(), "VideoButton", ui::look::Primary);
  pay.OnClick(shop, &HintShop::VideoShow);
  dialog.Cancels(ui::Button(dialog.ButtonRow(), "CancelButton", Key::Cancel));

  const ui::TextLook look = theme::Title.In(theme::Card);
  // The row holds the wording for both offers: a stored hint, with a text of its own for HintShop
  // to fill in, and a hint for watching a video. HintShop has a reference to each part and can
  // switch between them.
  Object& row = ui::TextRow(pay.content, "Offer");
  shop.videoHintHaveText = ui::Label(row, "VideoHintHaveText", Key::UseStoredHint, look).Owner();
  shop.hintHaveText = ui::Label(row, "HintHaveText", "", look);
  shop.videoHintNotHaveText = ui::Label(row, "VideoHintNotHaveText", Key::WatchForHint, look).Owner();
  shop.hintAdMobDialog = dialog.root;
  return Asks(dialog, game);
}

Object& BuildHint(const ui::Area& area, Object& page, GameManager& game) {
  // The parent is 5 units wider than the button on either side, 62 against 52, so that the cover
  // laid over it reaches past the button's edge. The inset below brings the button back to its own
  // size.
  Object& parent = ui::Node(area.Inset(-RoundGap / 2, 0), "HintParent");
  ui::RoundButton(ui::Area(parent).Inset(RoundGap / 2, 0), "HintButton", "Bulb", Key::HintCaption)
      .OnClick(BuildHintDialog(page, game), &Object::SetActive, true);
  game.hintShop->hintCover = ui::Cover(parent, "HintCover", theme::Paper, 0);
  return parent;
}

// Puts the confirm button and its cover under one parent, and only that parent joins playControls.
// The cover's own state is thus left to the hud when the sheet comes and goes.
void BuildConfirm(const ui::Area& area, GameManager& game) {
  Object& parent = ui::Node(area, "MoveParent");
  ui::PrimaryButton(parent, "MoveButton", Key::PlaceStone).OnClick([] { BoardManager::Instance()->Move(); });
  // One unit larger on each side than the button, so that no edge of it shows around the cover.
  game.hud->moveCover = ui::Cover(ui::Area(parent).Inset(-1), "MoveCover", theme::Paper, 0);
  game.resultScreen->playControls.emplace_back(parent);
}

}  // namespace

// Cuts the row from both ends: resign and take-back from the left, zoom and hint from the right,
// each 52 wide with a gap of 10 between the two. The zoom button is returned for the caller to
// wire, and stays out of playControls, so the result sheet does not hide it.
ui::ButtonView BuildControls(const ui::Area& area, Object& page, GameManager& game) {
  constexpr float ConfirmWidth = 162, RoundDrop = 3;
  ui::Area row = area.Moved(0, RoundDrop);
  BuildResign(row.CutLeft(RoundSize, RoundGap), page, game);
  Object& takeBack = BuildTakeBack(row.CutLeft(RoundSize), page, game);
  const ui::ButtonView zoom =
      ui::RoundButton(row.CutRight(RoundSize, RoundGap), "ZoomButton", "ZoomIn", Key::ZoomCaption);
  Object& hint = BuildHint(row.CutRight(RoundSize), page, game);
  // Measured from the whole area, not from what is left of the row, so the button stays in the
  // middle and does not take the 3 units of drop.
  BuildConfirm(area.Centered(ConfirmWidth, area.height).CutTop(theme::PrimaryButtonHeight), game);

  // A puzzle offers neither kind of help.
  for (Object* help : {&takeBack, &hint}) {
    // In a puzzle both are built but switched off.
    help->SetActive(!GameManager::StageMode);
    // They must also stay out of playControls then, because SetResultState(false) switches on
    // everything in that list and would bring them back.
    if (!GameManager::StageMode) game.resultScreen->playControls.emplace_back(help);
  }
  return zoom;
}

// Gives the result screen the two buttons that SetAway shows together with the bare board. They
// are not playControls, since they come and go with the sheet's being away and not with the game.
void BuildBoardViewButtons(const ui::Area& area, GameManager& game) {
  constexpr float CallWidth = 162, RoundDrop = 3;
  ResultScreen& screen = *game.resultScreen;
  const bool isPuzzle = GameManager::StageMode;
  const ui::ButtonView leave = ui::RoundButton(area.Moved(0, RoundDrop).CutLeft(RoundSize), "ModoruButton",
                                               isPuzzle ? "Back" : "Home", isPuzzle ? Key::Back : Key::ToTitle);
  // Goes straight back to the title without resigning, unlike Leave, because the sheet appears
  // only when the game is over.
  screen.modoruButton = leave.OnClick(game, &GameManager::TitleBackButton).object;
  const ui::Area middle = area.Centered(CallWidth, area.height).CutTop(theme::PrimaryButtonHeight);
  screen.resultCallButton = ui::PrimaryButton(middle, "ResultCallButton", Key::ShowResult)
                                .OnClick(screen, &ResultScreen::ComeBackResult)
                                .object;
}
