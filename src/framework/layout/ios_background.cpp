#include "framework/layout/ios_background.h"

#include "engine/scene/scenes.h"

void iOSBackground::OnFrame() {
  if (!activeCheckCamera || !activeCheckObject) return;
  titleOkFlag_ = titleOkFlag_ || engine::Scenes::ActiveName() == "Title";
  const engine::Rect& viewport = activeCheckCamera->viewport;
  if (titleOkFlag_) activeCheckObject->SetActive(viewport.y == 0 && viewport.height == 1);
}
