#pragma once

#include "framework/layout/aspect.h"

namespace Zolv {

// Makes a camera show the design area, whole and no more, whenever it is enabled. It keeps the camera's projection.
class Adjust3dCamera : public engine::Component {
 public:
  // The object's own, unless set.
  engine::Ref<engine::Camera> target;
  // Design pixels to one unit of the world.
  float pixcelsPerUnit = 100;
  // The design area in pixels.
  engine::Vec2 origin{CameraCustom::Aspect::LoacalWidth, CameraCustom::Aspect::LoacalHeight};
  float nearClipPlane = 0.01f;
  float farClipPlane = 1000;
  // Fits again in every frame, for a screen that can change its size.
  bool update = false;

  static void Adjust(engine::Camera* camera, float width, float height) {
    CameraCustom::Aspect::AdjustAspect(camera, width, height);
  }

  // Half the height of the design area, in units of the world.
  float OrthographicSize() const;
  virtual void Reset();

 protected:
  void OnEnable() override { Reset(); }
  void OnFrame() override;
};

// The same for a flat world: the camera is made orthographic, and sees to both sides of it.
class Adjust2dCamera : public Adjust3dCamera {
 public:
  Adjust2dCamera();

  void Reset() override;
};

}  // namespace Zolv
