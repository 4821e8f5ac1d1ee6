#pragma once

#include "framework/base/singleton.h"

// Keeps its object alive through scene changes.
class DontDestroyObject : public engine::Component {
 protected:
  void OnCreate() override { Owner().KeepAcrossScenes(); }
};

namespace Zolv {

using DontDestroySceneObject = DontDestroyObject;

// Of all the objects that carry one, only the first stays.
class UniqueSceneObject : public Singleton<UniqueSceneObject> {
 protected:
  void OnCreate() override;
};

}  // namespace Zolv
