/*
 * Keeps each record in a numbered slot of SaveData, where an empty text means a free slot. The
 * count is not stored but found by walking up from slot 0, so a gap would hide every record after
 * it.
 */
#include "screens/kifu/kifu_slots.h"

#include "core/text/kifu_record.h"
#include "state/save_data.h"

namespace KifuSlots {
namespace {

void Store(int slot, const std::string& record) { SaveData::KifuSlotRecord(SaveData::SlotName(slot), record); }

}  // namespace

std::string Load(int slot) { return slot < Capacity ? SaveData::KifuSlotLoad(SaveData::SlotName(slot)) : ""; }

int Count() {
  int count = 0;
  while (!Load(count).empty()) ++count;
  return count;
}

bool Add(const std::string& record) {
  const int slot = Count();
  if (slot == Capacity) return false;
  Store(slot, record);
  FlushStore();
  return true;
}

void Rename(int slot, std::string_view name) {
  Store(slot, RenameKifu(Load(slot), name));
  FlushStore();
}

void Delete(int slot) {
  SaveData::KifuSlotRemove(SaveData::SlotName(slot));
  // If slot 8 of 10 is deleted, record 9 moves to 8. Load(10) is out of range and gives an empty
  // text, which frees slot 9.
  for (int i = slot; i < Capacity; ++i) Store(i, Load(i + 1));
  FlushStore();
}

}  // namespace KifuSlots
