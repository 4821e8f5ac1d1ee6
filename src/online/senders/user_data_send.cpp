/*
 * Counts the start, then gathers save data and device details into one UserData row and sends it
 * without callbacks.
 */
#include "online/senders/user_data_send.h"

#include <fmt/core.h>

#include "framework/android/utility.h"
#include "online/senders/senders.h"
#include "state/save_data.h"

namespace {

constexpr int SlotCount = 10;
// The latest and the ten before it.
constexpr int RecordsSummed = 11;

// 0 when all are filled, too.
int FirstEmptySlot() {
  for (int slot = 0; slot < SlotCount; ++slot) {
    if (SaveData::KifuSlotLoad(SaveData::SlotName(slot)).empty()) return slot;
  }
  return 0;
}

// Adds up the records with the highest numbers: a latest of 15 covers 15 down to 5, a latest of 3
// covers 3 down to 1. A number without a record contributes a default RecordStatus.
std::string AbilitySums() {
  const int latest = SaveData::RecordStatusId();
  RecordStatus sum;
  for (int id = latest; id >= 1 && latest - id < RecordsSummed; --id) {
    const RecordStatus record = SaveData::StatusOf(id).value_or(RecordStatus());
    sum.attack += record.attack;
    sum.defense += record.defense;
    sum.accuracy += record.accuracy;
    sum.speed += record.speed;
    sum.allRound += record.allRound;
  }
  return fmt::format("{}_{}_{}_{}_{}", sum.attack, sum.defense, sum.accuracy, sum.speed, sum.allRound);
}

}  // namespace

void UserDataSend::OnStart() {
  // Comes before the test and the row, so starts without a report count too and the reported total
  // includes this one.
  SaveData::TotleLogin.Add(1);
  if (Utility::GenerateId().empty() || SceneFlags::DataNotSend) return;
  ZV::UserData::UserDataManager::Send({
      .generate_id = Utility::GenerateId(),
      .ints = {FirstEmptySlot(), SaveData::TotleBattle(), SaveData::TotleWin(), SaveData::TotleLogin()},
      .string01 = AbilitySums(),
      .appVer = Utility::VersionCode(),
      .model = platform::GetDevice().Model(),
  });
}
