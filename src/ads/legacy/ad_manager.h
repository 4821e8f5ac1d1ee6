#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/legacy/ad_infomation.h"
#include "ads/legacy/ad_setting.h"
#include "ads/legacy/roster.h"
#include "framework/android/utility.h"
#include "framework/web/legacy/json_manager.h"
#include "framework/web/legacy/tables.h"

namespace Zolv::Android::Ad {

class AdController;

// Serves the ad controllers: loads the ad table when it starts, draws the network for a slot, and passes each message
// from the ad plugin on to the controller whose ad it is about. The table and the controllers outlive its scene.
class AdManager : public Singleton<AdManager> {
 public:
  using AdInfomation = Ad::AdInfomation;
  using Row = Zolv::AdTable::Status;
  // Gets null when there is neither the server's table nor a saved one.
  using TableCallback = std::function<void(const Zolv::AdTable*)>;
  // Networks count from 1, and 0 is no ad. The row is null when the slot has none.
  using Verdict = std::function<void(int network, const Row* row)>;

  // Handlers of the table, at most one for each component.
  class Notification {
   public:
    void Add(engine::Component& listener, TableCallback handler);
    void operator()(const Zolv::AdTable* table) const;

   private:
    std::vector<std::pair<engine::Ref<engine::Component>, TableCallback>> handlers_;
  };

  static constexpr const char* OldAdTableKey = "Zolv.AdManager.OldAdTableKey";

  static inline std::optional<Zolv::AdTable> AdTable;
  // The table came from the server.
  static inline bool IsConnect = false;
  // Raised when the load that a manager starts with has ended.
  static inline Notification StartExecute;
  // What OldAdTable has read, which it does only once.
  static inline std::optional<Zolv::AdTable> oldAdTable;

  AdInfomation adInfomation;

  AdManager();

  static bool IsLoaded() { return AdTable.has_value(); }
  static JavaString CountryCode() { return Utility::CountryCode(); }
  // Both are null without an instance.
  static const AdInfomation* AdInfomationData();
  static engine::Object* SceneObject();

  // Answers with the table in use, else the server's, else the saved one.
  static void LoadAdTable(const TableCallback& callback);
  static JsonOperationPtr LoadAdTable(const JsonCallbacks& callbacks);

  // The last good table, without the shares of networks 6 to 10.
  static const std::optional<Zolv::AdTable>& OldAdTable();
  // Flushes. A table that the stored form cannot carry leaves the saved one as it is.
  static void SetOldAdTable(const std::optional<Zolv::AdTable>& table);

  // Each is null when there is no such row.
  static const Row* GetAdStatus(int index);
  // Outside Japan, the slot's row for abroad when it has one.
  static const Row* GetAdStatus(AdSetting slot);

  // The verdict is given at once.
  static void Judge(AdSetting slot, const Verdict& verdict);
  static void Judge(int slot, const Verdict& verdict) { Judge(static_cast<AdSetting>(slot), verdict); }

  static void RegisterAdController(AdController* controller);
  static AdController* GetAdController(std::string_view id);
  static void CloseAll();

 protected:
  void OnStart() override;

 private:
  template <void (AdController::*Method)()>
  void PassOn(const std::string& id);

  static inline Roster<AdController> adController_;
};

}  // namespace Zolv::Android::Ad
