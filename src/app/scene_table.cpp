/*
 * Pairs each scene's name with the function that builds it. Loading goes by these names, as with
 * "Title", and they need not match the builder's: "PlayConfig" builds the settings. Inserting a
 * row shifts the index of those after it.
 */
#include "app/scene_table.h"

#include "app/boot_scene.h"
#include "screens/kifu/kifu_play_scene.h"
#include "screens/kifu/kifu_select_scene.h"
#include "screens/play/play_scene.h"
#include "screens/records/record_scene.h"
#include "screens/settings/settings_scene.h"
#include "screens/stages/stage_select_scene.h"
#include "screens/title/title_scene.h"

namespace app {

std::vector<engine::Scene> SceneTable() {
  return {
      {"Boot", BuildBootScene},
      {"Title", BuildTitleScene},
      {"Play", BuildPlayScene},
      {"PlayConfig", BuildSettingsScene},
      {"StageSelect", BuildStageSelectScene},
      {"KifuSelect", BuildKifuSelectScene},
      {"KifuPlay", BuildKifuPlayScene},
      {"Record", BuildRecordScene},
  };
}

}  // namespace app
