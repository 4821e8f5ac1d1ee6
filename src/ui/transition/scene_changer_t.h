#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

// The one way from screen to screen: fade to black, change, fade in. It lives on an object that survives scene
// changes. From the start of a change until the arrival, taps and further requests are ignored.
class SceneChangerT : public engine::Component {
 public:
  static constexpr float FadeSeconds = 0.2f;

  // Without a registered component the scene is loaded at once.
  static void SceneChangeStart(std::string_view sceneName, float fadeTime = FadeSeconds);
  static void SceneChangeStart(int sceneNum);

 protected:
  void OnCreate() override;
  void OnStart() override { SceneChangeEnd(); }
  void OnFrame() override;
  void OnDestroy() override;

 private:
  template <class SceneId>
  static void Change(SceneId scene, float fadeTime);
  void FadedOut();
  void SceneChangeEnd();

  static inline engine::Ref<SceneChangerT> instance;
  // False from the start of a change until its arrival, which is the only arrival that fades in.
  static inline bool FadeOffFlg = false;

  std::shared_ptr<engine::SceneLoad> async_;
  bool sceneChangeOk_ = false;
};
