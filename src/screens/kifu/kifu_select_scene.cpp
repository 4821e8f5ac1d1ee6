/*
 * Lays out the list of saved games around a SelectKifuManager, which fills it when it starts. One
 * hidden card serves as the template of all rows and has two faces, one for a readable record and
 * one for a damaged one. The buttons on a row open the shared rename and delete dialogs, and the
 * dialogs' confirm buttons act through a separate EditKifuButton on the page. Both work on the one
 * slot selected in the manager.
 */
#include "screens/kifu/kifu_select_scene.h"

#include "screens/kifu/name_dialog.h"
#include "screens/kifu/select_kifu_manager.h"
#include "ui/kit.h"
#include "ui/transition/scene_changer.h"

using namespace engine;
using ui::Area;
namespace theme = ui::theme;

namespace {

constexpr float RowHeight = 116;
constexpr float RowButtonSize = 40;

// The three lines of a row.
struct RowLines {
  explicit RowLines(Object& face)
      : rest(Area(face).Inset(theme::Margin, 8)), name(rest.CutTop(36)), details(rest.CutTop(20, 4)) {}

  // Members are initialised in the order of their declaration, and name and details are cut from
  // rest. So rest must come first and name before details, whatever the constructor's list says.
  // What remains of rest is the last line, with the date and the buttons.
  Area rest;
  Area name;
  Area details;

  // Counted from the right end of the last line.
  Area Button(int place) const { return Area(rest).CutRight(RowButtonSize).Moved(place == 0 ? 0 : -5 - place * 48, 0); }
};

// Its object's origin is its left end, where the row puts it.
Text& AddDetail(Area line, std::string name, bool dotted) {
  // The line is a copy, so cutting it leaves the caller's whole. Every detail therefore starts out
  // in the same left half, until the row spreads them.
  const Area place = line.CutLeft(line.width / 2);
  Text& detail = ui::Label(place, std::move(name), "", theme::Caption.Left());
  detail.Owner().pivot.x = 0;
  // Fitted after the change of pivot, so that the object is placed by its left end.
  ui::Fit(detail.Owner(), place);
  if (dotted) {
    // The dot is a child of the detail and so moves along with it. A strip of no width at the left
    // end, moved 8 to the left, gives its centre.
    ui::Panel(Area(detail.Owner()).CutLeft(0).Moved(-8, 0).Centered(3, 3), "Dot", theme::SoftInk, ui::Round);
  }
  return detail;
}

void AddIntactFace(KifuLabel& row, EditKifuButton& edit, SceneChanger& changer) {
  row.intact = ui::Node(row.Owner(), "Intact");
  RowLines lines(*row.intact);
  // The badge's strip comes off the name line before the name is laid out, so a long name gets its
  // ellipsis before it reaches the badge.
  const ui::BadgeView badge = ui::Badge(lines.name.CutRight(68, 8).Centered(68, 24), "Result", "", theme::Accent);
  row.resultPill = badge.pill;
  row.result = badge.label;
  row.kifuName = ui::Label(lines.name, "NameText", "", theme::Title.Left());
  row.kifuName->style.wrap = false;
  row.kifuName->style.ellipsis = true;
  // It has the same place as the name, so a row must show only one of the two.
  row.untitled = ui::Label(lines.name, "Untitled", Key::Untitled, theme::Title.Left().In(theme::FaintInk)).Owner();

  row.opponent = AddDetail(lines.details, "OpponentText", false);
  row.turn = AddDetail(lines.details, "TurnText", true);
  row.rule = AddDetail(lines.details, "RuleText", true);
  row.moveCount = AddDetail(lines.details, "MoveCountText", true);
  row.date = ui::Label(Area(lines.rest).CutLeft(230), "DateText", "", theme::Caption.Left());

  // Place 2 is 5 + 2 * 48 = 101 left of the right end, place 1 is 53 left of it, and place 0 is at
  // the end itself.
  ui::IconButton(lines.Button(2), "RenameButton", "Pencil", theme::SoftInk)
      .OnClick(edit, &EditKifuButton::CallEditDialog);
  const ui::ButtonView play = ui::IconButton(lines.Button(0), "ReplayButton", "Play", theme::Card);
  play.plate.look.face = theme::Ink;
  // One tap has two handlers: the row's own is added first, and the change of scene second.
  play.OnClick(play.object.Add<MoveToKifuPlay>(), &MoveToKifuPlay::PlayKifuButton)
      .OnClick(changer, &SceneChanger::ChangeScene, "KifuPlay");
}

// This face has neither a rename nor a replay button, as there is no readable record to use them
// on.
void AddDamagedFace(KifuLabel& row) {
  row.damaged = ui::Node(row.Owner(), "Damaged");
  const RowLines lines(*row.damaged);
  ui::Label(lines.name, "TitleText", Key::DamagedRecord, theme::Title.Left().In(theme::SoftInk));
  ui::Label(lines.details, "NoteText", Key::DamagedRecordNote, theme::Caption.Left());
}

Object& AddRowTemplate(const Area& area, SceneChanger& changer) {
  Object& card = ui::Card(area, "SlotTemplate");
  // The template itself stays hidden. SelectKifuManager fills it, copies it and activates the
  // copies.
  card.SetActive(false);
  auto& row = card.Add<KifuLabel>();
  auto& edit = card.Add<EditKifuButton>();
  AddIntactFace(row, edit, changer);
  AddDamagedFace(row);
  // It belongs to the card and not to a face, so that a damaged record can be deleted too. Place 1
  // is the gap that the intact face leaves between its buttons.
  ui::IconButton(RowLines(card).Button(1), "DeleteButton", "Trash", theme::SoftInk)
      .OnClick(edit, &EditKifuButton::CallDeleteDialog);
  return card;
}

Object& AddEmptyNote(const Area& area) {
  Object& note = ui::Node(area.Centered(340, 200).Moved(0, -30), "EmptyNote");
  Area lines = note;
  const Area stones = lines.CutTop(64, theme::Margin);
  ui::Stone(stones.Moved(-26, 0), "BlackStone", true, 48);
  ui::Stone(stones.Moved(26, 0), "WhiteStone", false, 48);
  ui::Label(lines.CutTop(32, 4), "TitleText", Key::NoSavedGames, theme::Title);
  ui::Label(lines, "NoteText", Key::NoSavedGamesNote, theme::Note.Top());
  return note;
}

void AddDialogs(Object& page, SelectKifuManager& list) {
  auto& edit = page.Add<EditKifuButton>();

  const NameDialogView rename = NameDialog(page, "RenameDialog", Key::RenameGame);
  rename.question.confirm.OnClick(edit, &EditKifuButton::EditKifuName);
  list.editDialog = rename.question.dialog.root;
  list.input = rename.field;

  const ui::QuestionView question =
      ui::Question(page, "DeleteDialog", {Key::DeleteGameQuestion, Key::DeleteGameWarning}, Key::ConfirmDeleteGame);
  // The deletion is attached before the notice that reports it.
  question.confirm.OnClick(edit, &EditKifuButton::DeleteKifu).OnClick(edit, &EditKifuButton::CallDeleteConfirmDialog);
  list.deleteDialog = question.dialog.root;
  list.deleteConfirmDialog = ui::Notice(page, "DeletedDialog", Key::GameDeleted, {}).root;
}

}  // namespace

void BuildKifuSelectScene() {
  Object& page = ui::Page("KifuSelect");
  auto& changer = page.Add<SceneChanger>();
  // Its OnStart uses loadKifu, kifuNum, emptyNote, layoutGroup and slot without checking them, so
  // all of them must be set before it starts.
  auto& list = page.Add<SelectKifuManager>();
  list.loadKifu = page.Add<LoadKifu>();

  Area body = ui::Body(page);
  const ui::HeaderView header = ui::Header(body, Key::SavedGames);
  header.back.OnClick(changer, &SceneChanger::ChangeScene, "Title");
  list.kifuNum = ui::Label(header.corner, "CountText", "", theme::Note.Right());

  body.CutTop(4);
  list.emptyNote = AddEmptyNote(body);
  list.layoutGroup = ui::ScrollArea(body, "List", RowHeight).content;
  // The template lies inside the list's content, so the copies, which get the same parent, can be
  // placed by an offset from it.
  list.slot = AddRowTemplate(Area(*list.layoutGroup).Inset(theme::Margin, 0), changer);
  AddDialogs(page, list);
}
