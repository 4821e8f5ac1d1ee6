/*
 * Builds the list of saved games by filling one template for each slot in turn and copying it, so
 * each row keeps what the template showed at that moment. The old rows are destroyed first, which
 * lets the list be rebuilt after any change to the store.
 */
#include "screens/kifu/select_kifu_manager.h"

#include <fmt/core.h>

#include "screens/kifu/kifu_slots.h"
#include "ui/theme.h"

using namespace engine;

void SelectKifuManager::SetKifuData() {
  for (Object* row : std::exchange(slots_, {})) row->Destroy();

  const int count = KifuSlots::Count();
  const float pitch = slot->size.y + ui::theme::Gap;
  for (int id = 0; id < count; ++id) {
    Object& row = Instantiate(SetKifuLabel(id).Owner(), layoutGroup);
    row.name = "Slot" + std::to_string(id);
    // Row 0 takes the template's own place, and row 2 lies two pitches below it.
    row.localPosition.y -= pitch * id;
    // The copy is as inactive as its template until now.
    row.SetActive(true);
    slots_.emplace_back(row);
  }
  FitListTo(pitch * count);
  kifuNum->text = fmt::format("{}/{}", count, KifuSlots::Capacity);
  emptyNote->SetActive(count == 0);
}

KifuLabel& SelectKifuManager::SetKifuLabel(int id) {
  KifuLabel& label = *slot->Get<KifuLabel>();
  LoadKifu& record = *loadKifu;
  if (record.LoadKifuData(KifuSlots::Load(id))) {
    label.Init(id, record.GetKifuName(), record.GetKifuOpponent(), record.GetKifuTurn(), record.GetKifuRule(),
               record.GetKifuMoveCount(), record.GetKifuResult(), record.GetKifuDate(), record.ShownLevel());
  } else {
    // A damaged record still gets a row with its slot's id, so that rows and slots stay matched.
    label.InitDamaged(id);
  }
  return label;
}

// A list that no longer fills its window can't be scrolled, so it must not be left scrolled either.
void SelectKifuManager::FitListTo(float height) {
  layoutGroup->size.y = height;
  const Rect window = layoutGroup->Parent()->LocalRect();
  if (height <= window.height) layoutGroup->localPosition.y = window.Max().y;
}
