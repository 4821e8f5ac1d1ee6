/*
 * Clears three mode flags as the title starts, sends two buttons on to the puzzles, and toggles
 * the quit dialog with the Escape key.
 */
#include "screens/title/title_manager.h"

#include "engine/input/input.h"
#include "screens/stages/stage_select_manager.h"
#include "state/scene_flags.h"
#include "ui/transition/scene_changer_t.h"

void TitleManager::StageModeButton() { StageSelectManager::StageStart(stageNum); }

void TitleManager::StageSelectButton() { SceneChangerT::SceneChangeStart("StageSelect"); }

void TitleManager::OnStart() {
  SceneFlags::StageMode = SceneFlags::AfterMode = SceneFlags::KifuMode = false;
  // The debug objects stay as they were built; the flags above are cleared either way.
  if (SceneFlags::DebugMode) return;
  for (engine::Object* object : debugObjectList) {
    if (object) object->SetActive(false);
  }
}

void TitleManager::OnFrame() {
  if (engine::Input::KeyDown(engine::KeyCode::Escape)) exitDialog->SetActive(!exitDialog->IsActiveSelf());
}
