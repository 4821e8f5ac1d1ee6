/*
 * Takes the name of a screen, reports some names on the way, and starts the change. Analytics
 * events go out directly; the counted taps raise a stored counter first and then send the counters
 * to the web service.
 */
#include "ui/transition/scene_changer.h"

#include "framework/android/utility.h"
#include "online/measurement/firebase_manager.h"
#include "online/service/service.h"
#include "ui/transition/scene_changer_t.h"

void SceneChanger::ChangeScene(const std::string& sceneName) {
  const auto announce = [](const char* event) { FirebaseManager::Analytics::SendEvent(event, /*adjust=*/true); };
  const auto count = [](const StoredInt& taps) {
    taps.Add(1);
    SendUpdateTblKifu();
  };
  if (sceneName == "PlayConfig") announce("tap_start");
  if (sceneName == "Play") announce("tap_start_game");
  if (sceneName == "PlayReMatch") announce("tap_rematch");
  if (sceneName == "Record") count(tap_records);
  if (sceneName == "KifuSelect") count(tap_kifu);
  // The checks above see the unmapped name, so a rematch sends tap_rematch and not tap_start_game.
  SceneChangerT::SceneChangeStart(sceneName == "PlayReMatch" ? "Play" : sceneName);
}

void SceneChanger::SendUpdateTblKifu() {
  const std::string id = Utility::GenerateId();
  Debug::Log("SendUpdateTblKifu:ID:{}", id);
  Zolv::WebService::Service::UpdateTblKifu(id, {tap_kifu(), tap_records(), tap_reset()});
}
