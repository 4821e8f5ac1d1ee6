#include "app/boot_scene.h"

#include "engine/scene/camera.h"
#include "framework/base/lifetime.h"
#include "framework/layout/adjust_camera.h"
#include "state/settings_holders.h"
#include "ui/kit.h"
#include "ui/sound/sound_manager.h"
#include "ui/transition/scene_changer_t.h"

namespace app {
namespace {

engine::Object& Lasting(std::string name) {
  return engine::Object::Create(std::move(name)).Add<DontDestroyObject>().Owner();
}

// Keeps the whole page in the window, with bars where the shapes differ.
void AddCamera() {
  engine::Object& object = Lasting("Camera");
  auto& camera = object.Add<engine::Camera>();
  camera.backgroundColor = ui::theme::Paper;
  camera.barColor = ui::theme::Bars;
  auto& fitting = object.Add<Zolv::Adjust2dCamera>();
  fitting.origin = ui::theme::PageSize;
  fitting.pixcelsPerUnit = 1;
  fitting.update = true;
}

}  // namespace

void BuildBootScene() {
  AddCamera();
  Lasting("SceneChangerT").Add<SceneChangerT>();
  AddSettingsHolders();
  AddSoundManager();

  LocalizeManager::SetLanguage();
  engine::Scenes::Load("Title");
}

}  // namespace app
