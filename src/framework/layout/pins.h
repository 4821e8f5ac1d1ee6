#pragma once

#include "engine/scene/component.h"

// Components that hold a position or a scale against whatever else moves it, late in every frame.

class KeepWorldPosition : public engine::Component {
 public:
  // Left at zero, it is where the object is at the start.
  engine::Vec3 vecKeep{0, 0, 0};
  // Leaves the depth free.
  bool zKeep = false;

 protected:
  void OnStart() override;
  void OnLateFrame() override;
};

namespace Zolv {

// Pins an object to a point. Unless set, the target is this object, and the point is seen from its parent.
class FixPosition : public engine::Component {
 public:
  engine::Ref<engine::Object> target;
  // What `fix` is local to; null for the world.
  engine::Ref<engine::Object> parent;
  engine::Vec3 fix{0, 0, 0};
  // Acts only while the scene is validated.
  bool editor = true;

 protected:
  void OnValidate() override;
  void OnLateFrame() override { Pin(); }

 private:
  void Pin();
};

// Keeps the target's scale in the world at that of the origin times a rate. Unless set, the target is this object.
class LinkScale : public engine::Component {
 public:
  engine::Ref<engine::Object> origin;
  engine::Ref<engine::Object> target;
  engine::Vec3 rate{1, 1, 1};
  // Acts only while the scene is validated.
  bool editor = true;

 protected:
  void OnValidate() override;
  void OnLateFrame() override { Link(); }

 private:
  void Link();
};

}  // namespace Zolv
