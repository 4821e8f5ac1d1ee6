/*
 * Gets the ad table, draws networks from it and carries the plugin's messages to the controllers.
 * At the start it takes the table from the web or, failing that, from storage, and tells the
 * controllers that wait in StartExecute. Judge then looks up a slot's row and draws by its shares.
 * Messages go the other way: each carries an ad's id, and PassOn looks for the registered
 * controller that holds that ad.
 */
#include "ads/legacy/ad_manager.h"

#include <cstdint>

#include "ads/legacy/ad_controller.h"
#include "ads/legacy/ad_table_text.h"
#include "engine/runtime/random.h"
#include "framework/base/stored.h"
#include "framework/web/legacy/url.h"

namespace Zolv::Android::Ad {
namespace {

using Row = AdManager::Row;

const StoredString SavedTable{AdManager::OldAdTableKey};

template <class T>
const T* OrNull(const std::optional<T>& value) {
  return value ? &*value : nullptr;
}

// Empty entries are skipped, and of several rows with one id the first wins.
const Row* FindRow(std::int64_t id) {
  if (!AdManager::IsLoaded()) return nullptr;
  for (const auto& row : AdManager::AdTable->adList) {
    if (row && row->id == id) return &*row;
  }
  return nullptr;
}

// Each share is drawn against what the earlier ones have left of the 100. A share that covers all of that always
// wins, so something is always left for the next.
int DrawNetwork(const Row& row) {
  // With shares 20 and 40, the first wins 20 times in 100; otherwise 40 is drawn against the 80
  // left, which makes 40 in 100 overall, and in the remaining 40 no network is drawn.
  int budget = 100;
  for (int network = 1; network <= row.states.Last; ++network) {
    const int share = row.states[network];
    if (share <= 0) continue;
    if (engine::Random::Range(0, budget) < share) return network;
    budget -= share;
  }
  return 0;
}

}  // namespace

void AdManager::Notification::Add(engine::Component& listener, TableCallback handler) {
  // Each listener keeps one handler, its latest; those of destroyed listeners go too.
  std::erase_if(handlers_, [&](const auto& each) { return !each.first || each.first == &listener; });
  handlers_.emplace_back(listener, std::move(handler));
}

void AdManager::Notification::operator()(const Zolv::AdTable* table) const {
  // A handler may add itself again.
  for (const auto& [listener, handler] : std::vector(handlers_)) {
    if (listener) handler(table);
  }
}

template <void (AdController::*Method)()>
void AdManager::PassOn(const std::string& id) {
  // A message for an ad that its controller has let go of finds nobody and is dropped.
  if (AdController* controller = GetAdController(id)) (controller->*Method)();
}

AdManager::AdManager() {
  Answer("OnLoadStart", &AdManager::PassOn<&AdController::OnLoadStart>);
  Answer("OnLoadSuccess", &AdManager::PassOn<&AdController::OnLoadSuccess>);
  Answer("OnLoadFailure", &AdManager::PassOn<&AdController::OnLoadFailure>);
  Answer("OnShowStart", &AdManager::PassOn<&AdController::OnShowStart>);
  Answer("OnShowSuccess", &AdManager::PassOn<&AdController::OnShowSuccess>);
  Answer("OnShowFailure", &AdManager::PassOn<&AdController::OnShowFailure>);
  Answer("OnCloseStart", &AdManager::PassOn<&AdController::OnCloseStart>);
  Answer("OnCloseSuccess", &AdManager::PassOn<&AdController::OnCloseSuccess>);
  Answer("OnCloseFailure", &AdManager::PassOn<&AdController::OnCloseFailure>);
  Answer("OnClickAd", &AdManager::PassOn<&AdController::OnClickAd>);
  Answer("OnLeaveApplication", &AdManager::PassOn<&AdController::OnLeaveApplication>);
  Answer("OnReturnFromAd", &AdManager::PassOn<&AdController::OnReturnFromAd>);
}

void AdManager::OnStart() {
  // Waiting controllers are told even when there is no table: they then draw nothing and report
  // failure.
  LoadAdTable([](const Zolv::AdTable* table) { StartExecute(table); });
}

const AdInfomation* AdManager::AdInfomationData() {
  const AdManager* manager = Instance();
  return manager ? &manager->adInfomation : nullptr;
}

engine::Object* AdManager::SceneObject() {
  const AdManager* manager = Instance();
  return manager ? &manager->Owner() : nullptr;
}

void AdManager::LoadAdTable(const TableCallback& callback) {
  const auto answer = [callback] {
    if (callback) callback(OrNull(AdTable));
  };
  if (Exists() && IsLoaded()) return answer();

  LoadAdTable(AnswerTo<Zolv::AdTable>([answer](const Zolv::AdTable* fresh) {
    // Another load has got there first.
    if (!fresh && IsLoaded()) return;
    // Also false when the stored table steps in; dialogs then go to Company::Zolvane whatever is
    // drawn.
    IsConnect = fresh != nullptr;
    AdTable = fresh ? *fresh : OldAdTable();
    if (fresh) SetOldAdTable(AdTable);
    answer();
  }));
}

JsonOperationPtr AdManager::LoadAdTable(const JsonCallbacks& callbacks) {
  return JsonManager::Send(Url::LoadAdTable, callbacks, {"a", "a"});
}

const std::optional<Zolv::AdTable>& AdManager::OldAdTable() {
  // Read once and kept; while there is nothing to keep, each call reads again.
  if (!oldAdTable) oldAdTable = ReadAdTable(SavedTable());
  return oldAdTable;
}

void AdManager::SetOldAdTable(const std::optional<Zolv::AdTable>& table) {
  const std::optional<std::string> text = table ? WriteAdTable(*table) : "";
  if (!text) return;
  SavedTable.Set(*text);
  FlushStore();
}

// By position in the list; the overload below goes by the row's id.
const Row* AdManager::GetAdStatus(int index) {
  const bool exists = IsLoaded() && index >= 0 && index < std::ssize(AdTable->adList);
  return exists ? OrNull(AdTable->adList[index]) : nullptr;
}

const Row* AdManager::GetAdStatus(AdSetting slot) {
  constexpr int AbroadOffset = 1000;
  const auto id = static_cast<std::int64_t>(slot);
  // For slot 12 outside Japanese, row 1012 is tried first and row 12 after it.
  const Row* abroad = Utility::Japanese() ? nullptr : FindRow(id + AbroadOffset);
  return abroad ? abroad : FindRow(id);
}

void AdManager::Judge(AdSetting slot, const Verdict& verdict) {
  const Row* row = GetAdStatus(slot);
  // A missing or inactive row counts as network 0, so the verdict is given either way.
  verdict(row && row->active != 0 ? DrawNetwork(*row) : 0, row);
}

void AdManager::RegisterAdController(AdController* controller) { adController_.Add(controller); }

AdController* AdManager::GetAdController(std::string_view id) {
  for (AdController* controller : adController_.Living()) {
    if (controller->Id() == id) return controller;
  }
  return nullptr;
}

void AdManager::CloseAll() {
  // Covers the controllers registered by a play, load or show, whereas CloseAd goes by
  // AdControllerList.
  for (AdController* controller : adController_.Living()) controller->Close();
}

}  // namespace Zolv::Android::Ad
