/*
 * Runs a scene change as a load and a fade side by side. Change starts both, FadedOut notes that
 * the fade has ended, OnFrame lets the scene activate once both are ready, and SceneChangeEnd
 * resets the state on arrival.
 */
#include "ui/transition/scene_changer_t.h"

#include "engine/input/input.h"
#include "framework/base/debug.h"
#include "ui/transition/screen_fade_manager.h"

using namespace engine;

namespace {

void LogFadeDone() { Debug::Log("フェードイン完了"); }

}  // namespace

template <class SceneId>
void SceneChangerT::Change(SceneId scene, float fadeTime) {
  if (instance && instance->async_) return;
  const std::shared_ptr<SceneLoad> load = Scenes::Load(scene);
  if (!instance) return;

  // Held back so that the new scene cannot appear before the fade has ended.
  load->allowActivation = false;
  instance->async_ = load;
  FadeOffFlg = false;
  Input::SetBlocked(true);
  ScreenFadeManager::Instance()->FadeOut(fadeTime, Color::Black(), Bind(*instance, &SceneChangerT::FadedOut));
}

void SceneChangerT::SceneChangeStart(std::string_view sceneName, float fadeTime) { Change(sceneName, fadeTime); }
void SceneChangerT::SceneChangeStart(int sceneNum) { Change(sceneNum, FadeSeconds); }

void SceneChangerT::OnCreate() { Scenes::OnLoaded().Add(Bind(*this, &SceneChangerT::SceneChangeEnd)); }

void SceneChangerT::OnFrame() {
  if (async_ && sceneChangeOk_ && async_->progress >= SceneLoad::ReadyProgress) async_->allowActivation = true;
}

void SceneChangerT::OnDestroy() {
  // With a change pending, this component can no longer handle the arrival that would unblock
  // input.
  if (async_) Input::SetBlocked(false);
}

void SceneChangerT::FadedOut() {
  LogFadeDone();
  sceneChangeOk_ = true;
}

void SceneChangerT::SceneChangeEnd() {
  // Read before both values are overwritten below.
  const bool fadeIn = instance && !FadeOffFlg;
  instance = this;
  async_.reset();
  sceneChangeOk_ = false;
  FadeOffFlg = true;
  Input::SetBlocked(false);
  if (fadeIn) ScreenFadeManager::Instance()->FadeIn(FadeSeconds, Color::Black(), LogFadeDone);
}
