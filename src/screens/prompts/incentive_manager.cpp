/*
 * Loads the campaign table shortly after the start, picks a row, and fills and opens the dialog
 * with it. The player's answer is stored under the campaign's id, and later loads read it to leave
 * the campaign out or to count down its sleep. The chosen row stays in the static Data, which both
 * button handlers read.
 */
#include "screens/prompts/incentive_manager.h"

#include <algorithm>

#include "framework/android/utility.h"
#include "framework/base/debug.h"
#include "framework/localize/text_keys.h"
#include "state/save_data.h"
#include "ui/kit/dialog.h"

namespace {

StoredInt ReplyTo(int id) { return StoredInt("IncentiveGetSave" + std::to_string(id)); }
StoredInt LoadsSlept(int id) { return StoredInt("IncentiveNextSave" + std::to_string(id)); }

}  // namespace

int IncentiveManager::IncentiveGetLoad(int id) { return ReplyTo(id).Get(); }
void IncentiveManager::IncentiveGetRecord(int id, int value) { ReplyTo(id).Set(value); }
int IncentiveManager::IncentiveNextLoad(int id) { return LoadsSlept(id).Get(); }
void IncentiveManager::IncentiveNextRecord(int id, int value) { LoadsSlept(id).Set(value); }

void IncentiveManager::OnStart() {
  if (!ItemGetFlg && !IncentiveShownFlg) StartRoutine(LoadSoon());
}

engine::Routine IncentiveManager::LoadSoon() {
  constexpr double Delay = 0.1;
  co_await engine::Seconds(Delay);
  Load();
}

void IncentiveManager::Load() {
  using namespace Zolv::WebService;
  IncentiveService::LoadIncentive([self = engine::Ref(*this)](const IncentiveDataObject* table) {
    if (self) self->Choose(table);
  });
}

void IncentiveManager::Choose(const Zolv::WebService::IncentiveDataObject* table) {
  if (!table || table->list.empty() || !table->list.front()) return;
  // There is no early way out: a later campaign may replace the chosen one, and those asleep must count this load.
  bool chosen = false;
  for (const std::optional<Campaign>& row : table->list) {
    // The order of the tests matters: IsEligible makes sure that there is an id to read, and
    // SleepsOn writes to the store, so it must see only eligible rows. usedId_ starts at -1 and
    // never falls. With ids 5, 3 and 8, all awake and of a nonzero disp_type, 5 is chosen, 3 is
    // passed over and 8 replaces 5.
    if (!row || !IsEligible(*row, chosen) || SleepsOn(*row) || *row->id < usedId_) continue;
    usedId_ = *row->id;
    Data = row;
    Show();
    chosen = true;
  }
}

bool IncentiveManager::IsEligible(const Campaign& campaign, bool chosen) {
  if (!campaign.id || !campaign.url || campaign.active_flg != 1) return false;
  if (campaign.state_code && Utility::VersionCode() < *campaign.state_code) return false;
  if (campaign.disp_type.value_or(0) == 0 && (IncentiveShownFlg || chosen)) return false;
  return IncentiveGetLoad(*campaign.id) != Done;
}

// With an interval_volume of 3, the first two loads return true, and the third puts the count back
// to 0 and lets the campaign through. Its Reply stays Asleep, so unless the player says yes,
// another round of three begins.
bool IncentiveManager::SleepsOn(const Campaign& campaign) {
  const int id = *campaign.id;
  if (IncentiveGetLoad(id) != Asleep) return false;
  LoadsSlept(id).Add(1);
  if (IncentiveNextLoad(id) < campaign.interval_volume.value_or(0)) return true;
  IncentiveNextRecord(id, 0);
  return false;
}

void IncentiveManager::Show() {
  if (!Data || !titleText) return Debug::Log("インセンティブダイアログのデータか参照が空");
  const bool japanese = LocalizeManager::NowLanguage == LocalizeManager::LANGUAGE::JAPANESE;
  titleText->text = japanese ? Data->title : Data->title_en;
  titleSubText->text = japanese ? Data->message : Data->message_en;
  yesButtonText->text = japanese ? Data->text_ok : Data->text_ok_en;
  noButtonText->text = japanese ? Data->text_ng : Data->text_ng_en;
  if (yesButtonText->text.empty()) yesButtonText->text = LocalizeManager::Get(Key::Yes);
  if (noButtonText->text.empty()) noButtonText->text = LocalizeManager::Get(Key::No);
  incentiveDialog->SetActive(true);
}

void IncentiveManager::YesButton() {
  if (!Data) return;
  IncentiveGetRecord(*Data->id, Done);
  ItemGetFlg = true;
  ItemGet();
  // The answer and its reward reach the disk together, before the link takes the player away.
  FlushStore();
  ui::CloseDialog(*incentiveDialog);
  platform::GetLinkOpener().Open(*Data->url);
}

void IncentiveManager::ItemGet() {
  // The flag is cleared as it is read, so one press of Yes grants at most one hint.
  if (!std::exchange(ItemGetFlg, false) || !Data) return;
  const ElementType type{Data->incentive_type.value_or(0)};
  if (type == ElementType::Coin || type > ElementType::ItemRareFeverGrowth) {
    // The stock is cut to one below the maximum before 1 is added. With a maximum of 10, a stock
    // of 4 becomes 5 and a stock of 10 stays at 10.
    SaveData::HintHave.Set(std::min(SaveData::HintHave(), SaveData::FixHintMax - 1) + 1);
  }
}

void IncentiveManager::NoButton() {
  // Only the first No changes the Reply. A campaign that is already Asleep stays so.
  if (Data && IncentiveGetLoad(*Data->id) == Unanswered) {
    IncentiveGetRecord(*Data->id, Data->interval_type.value_or(0) == 0 ? Done : Asleep);
  }
  FlushStore();
  ui::CloseDialog(*incentiveDialog);
}
