/*
 * Builds everything the player touches to save or replay a game, and wires it to a single
 * KifuSaver on the page. The save button opens the name dialog, whose confirm button stores the
 * game and turns on the cover made here. The replay button leads through the warning dialog in an
 * ordinary game and straight to the replay in a continued one.
 */
#include "screens/kifu/kifu_saver_layout.h"

#include "screens/kifu/kifu_saver.h"
#include "screens/kifu/name_dialog.h"
#include "state/scene_flags.h"

using namespace engine;
using ui::Area;
namespace theme = ui::theme;

namespace {

void AddSheetButtons(Object& sheet, KifuSaver& saver) {
  Area corners = Area(sheet).Inset(24, 14).CutTop(theme::TouchSize);
  // KifuPlayButton does not call SetCurrentKifuData, so a continued game returns to the record
  // that KifuManager already has. An ordinary game has to hand its own over first.
  ui::RoundButton(corners.CutLeft(theme::TouchSize), "ReplayButton", "Play", Key::ReplayCaption)
      .OnClick(saver, SceneFlags::AfterMode ? &KifuSaver::KifuPlayButton : &KifuSaver::MoveToPlayKifuButton);

  const Area save = corners.CutRight(theme::TouchSize);
  ui::RoundButton(save, "SaveButton", "Bookmark", Key::SaveName).OnClick(saver, &KifuSaver::SaveKifuBar);
  // The cover takes the save button's exact area, and its Collider is there to catch the taps that
  // would otherwise reach the button.
  Object& cover = ui::Panel(save, "SavedCover", theme::Well, ui::Round).Owner();
  ui::Icon(cover, "Check", theme::Hint);
  cover.Add<Collider>();
  cover.SetActive(false);
  saver.saveKifuButtonCover = cover;
}

void AddDialogs(Object& page, KifuSaver& saver) {
  const NameDialogView naming = NameDialog(page, "SaveDialog", Key::SaveGame);
  naming.question.confirm.OnClick(saver, &KifuSaver::SaveKifuButton);
  saver.saveKifuBar = naming.question.dialog.opener;
  saver.inputField = naming.field;
  saver.kifuSavedDialog = ui::Notice(page, "SavedDialog", Key::GameSaved, Key::GameSavedNote).root;
  saver.overLimitedKifuNum = ui::Notice(page, "SlotsFullDialog", Key::SlotsFull, Key::SlotsFullNote).root;

  const ui::QuestionView warning =
      ui::Question(page, "UnsavedDialog", {Key::ReplayUnsaved, Key::ReplayUnsavedNote}, Key::ReplayCaption);
  // Confirming replays without saving, and so the cover stays off.
  warning.confirm.OnClick(saver, &KifuSaver::ReplayThisGame);
  saver.warnSaveKifu = warning.dialog.root;
}

// It keeps clear of the confirm button, so that a slip of the finger does not end the game.
void AddWayBack(Area line, KifuSaver& saver) {
  const ui::ButtonView link = ui::Pressable(line.CutLeft(136), "KifuPlayButton", ui::look::Bare);
  Area face = link.content;
  ui::Icon(face.CutLeft(16), "Back", theme::Accent, 14);
  ui::Label(face, "Text", Key::BackToReplay, theme::Caption.Bold().Left().In(theme::Accent)).style.wrap = false;
  saver.kifuPlayButton = link.OnClick(saver, &KifuSaver::KifuPlayButton).object;
}

}  // namespace

void BuildKifuSaver(Object& page, Object& resultSheet, const Area& belowBoard) {
  auto& saver = page.Add<KifuSaver>();
  AddSheetButtons(resultSheet, saver);
  AddDialogs(page, saver);
  // Without this call kifuPlayButton stays null, which KifuSaver::OnLateFrame allows for.
  if (SceneFlags::AfterMode) AddWayBack(belowBoard, saver);
}
