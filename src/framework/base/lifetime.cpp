/*
 * Hides and removes a later copy's object when the instance lives on another object.
 */
#include "framework/base/lifetime.h"

#include "framework/base/scene_objects.h"

void Zolv::UniqueSceneObject::OnCreate() {
  if (!RegisterInstance() || &Instance()->Owner() == &Owner()) return;
  Destroy();
  SceneObjectCustom::Destroy(&Owner());
}
