#include "online/install/reward_first_throw.h"

#include "framework/android/utility.h"
#include "framework/web/legacy/json_manager.h"
#include "platform/services.h"

namespace {

// Whatever it holds.
struct AnyAnswer {
  void Map(Zolv::JsonFields&) {}
};

}  // namespace

void RewardFirstThrow::OnStart() {
  const std::string& server = platform::GetConfiguration().servers.installInformation;
  if (server.empty() || platform::GetStore().GetInt(UserInsertInstallInfoKey) > 0) return;

  const auto success = [](Zolv::JsonOperation* operation) {
    if (!operation->GetJson<AnyAnswer>()) return;
    platform::GetStore().SetInt(UserInsertInstallInfoKey, 1);
    platform::GetStore().Flush();
  };
  Zolv::JsonManager::Send(server + "/ZVReward/rest/user/insert_install_info", {.success = success},
                          {"device_id", Utility::DeviceId(), "package_name", Zolv::Android::UserData::PackageName(),
                           "referrer_string", "-1"});
}
