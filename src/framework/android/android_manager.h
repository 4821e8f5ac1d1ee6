#pragma once

#include "engine/runtime/application.h"
#include "framework/base/singleton.h"

namespace Zolv::Android {

// Lives as long as the process, so that a plugin can end the game from any scene.
class AndroidManager : public SingletonDontDestroy<AndroidManager> {
 public:
  AndroidManager() { Answer("Finish", &AndroidManager::Finish); }

  void Finish() { engine::Application::Quit(); }
};

}  // namespace Zolv::Android
