/*
 * Fills the rows of the saved games list and carries out what their buttons ask for. A button
 * finds its slot through the KifuLabel above it. Renaming and deleting take two steps: the row's
 * button stores the slot in SelectKifuManager::selectedId and opens a dialog, and the second
 * operation then works on that slot.
 */
#include "screens/kifu/kifu_label.h"

#include "framework/localize/text_keys.h"
#include "online/measurement/firebase_manager.h"
#include "screens/kifu/kifu_manager.h"
#include "screens/kifu/kifu_slots.h"
#include "screens/kifu/select_kifu_manager.h"
#include "ui/theme.h"

using namespace engine;

namespace {

// Of a field that holds "0", "1" or something else.
std::string WordFor(const std::string& field, LocalizeManager::KEY zero, LocalizeManager::KEY one,
                    LocalizeManager::KEY other) {
  // Everything but "0" and "1", an empty field included, takes the last key. None stands for no
  // text, which makes LineUpDetails hide the detail.
  const LocalizeManager::KEY key = field == "0" ? zero : field == "1" ? one : other;
  return key == LocalizeManager::KEY::None ? "" : LocalizeManager::Get(key);
}

// The button must sit below a KifuLabel, as the result is used unchecked.
int SlotOf(const Component& button) { return button.Owner().GetInParent<KifuLabel>()->id; }

}  // namespace

void KifuLabel::Init(int slot, const std::string& name, const std::string& opponentField, const std::string& turnField,
                     const std::string& ruleField, const std::string& moveCountField, const std::string& resultField,
                     const std::string& dateField, int aiLevel) {
  ShowFace(slot, true);
  kifuName->text = name;
  untitled->SetActive(name.empty());
  opponent->text = opponentField == "1" ? "Player" : "CPU Lv." + std::to_string(aiLevel);
  // The record holds the computer's colour, and the row shows the player's.
  turn->text = WordFor(turnField, Key::White, Key::Black, LocalizeManager::KEY::None);
  rule->text = WordFor(ruleField, Key::FreeStyle, Key::Renju, Key::Custom);
  moveCount->text = moveCountField + " " + LocalizeManager::Get(Key::Moves);
  result->text = WordFor(resultField, Key::Win, Key::Loss, Key::Draw);
  resultPill->color = resultField == "0" ? ui::theme::Accent : ui::theme::FaintInk;
  date->text = dateField;
  // Comes after all the texts are set, because it measures them and hides the empty ones.
  LineUpDetails();
}

void KifuLabel::InitDamaged(int slot) { ShowFace(slot, false); }

void KifuLabel::ShowFace(int slot, bool isIntact) {
  // A damaged row gets its slot too, so that its buttons can still tell which record they mean.
  id = slot;
  intact->SetActive(isIntact);
  damaged->SetActive(!isIntact);
}

// Each detail but the first carries a dot in the gap to its left.
void KifuLabel::LineUpDetails() {
  constexpr float Gap = 16;
  float x = opponent->Owner().localPosition.x;
  // The order here is the order on the row. If the first text starts at 0 and is 80 wide, the
  // second starts at 96. If the second is empty, it is hidden and takes no room, so the third
  // starts at 96 instead.
  for (const Text* detail : {opponent, turn, rule, moveCount}) {
    detail->Owner().SetActive(!detail->text.empty());
    detail->Owner().localPosition.x = x;
    if (!detail->text.empty()) x += MeasureText(detail->text, detail->style.font) + Gap;
  }
}

void EditKifuButton::CallEditDialog() {
  SelectRow();
  SelectKifuManager& list = *SelectKifuManager::Instance();
  // The field starts with the row's present name, which is empty for an untitled record.
  list.input->SetValue(Owner().GetInParent<KifuLabel>()->kifuName->text);
  list.editDialog->SetActive(true);
}

void EditKifuButton::EditKifuName() {
  SelectKifuManager& list = *SelectKifuManager::Instance();
  // Relies on the slot chosen by CallEditDialog, and so doesn't need to be called from within a
  // row.
  KifuSlots::Rename(list.selectedId, list.GetInputText());
  list.SetKifuData();
}

void EditKifuButton::CallDeleteDialog() {
  SelectRow();
  SelectKifuManager::Instance()->deleteDialog->SetActive(true);
}

void EditKifuButton::DeleteKifu() {
  SelectKifuManager& list = *SelectKifuManager::Instance();
  KifuSlots::Delete(list.selectedId);
  list.SetKifuData();
}

void EditKifuButton::CallDeleteConfirmDialog() { SelectKifuManager::Instance()->deleteConfirmDialog->SetActive(true); }

void EditKifuButton::SelectRow() const { SelectKifuManager::Instance()->selectedId = SlotOf(*this); }

void MoveToKifuPlay::PlayKifuButton() {
  KifuManager::Open(KifuSlots::Load(SlotOf(*this)));
  FirebaseManager::Analytics::SendEvent("play_saved_kifu", true);
}
