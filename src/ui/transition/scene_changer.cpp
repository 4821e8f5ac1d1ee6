#include "ui/transition/scene_changer.h"

#include "ui/transition/scene_changer_t.h"

void SceneChanger::ChangeScene(const std::string& sceneName) {
  if (sceneName == "Record") tap_records.Add(1);
  if (sceneName == "KifuSelect") tap_kifu.Add(1);
  SceneChangerT::SceneChangeStart(sceneName == "PlayReMatch" ? "Play" : sceneName);
}
