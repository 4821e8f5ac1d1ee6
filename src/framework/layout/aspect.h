#pragma once

#include "engine/scene/camera.h"

// Keeps a design's proportions on any screen, with bars beside it or above and below.
namespace Zolv::CameraCustom::Aspect {

inline constexpr float Width = 9;
inline constexpr float Height = 16;
inline constexpr float LoacalWidth = 450;
inline constexpr float LoacalHeight = 800;

// The largest viewport of the design's proportions, in the middle of the screen.
engine::Rect FittedViewport(engine::Vec2 design, engine::PixelSize screen);

// Gives the camera that viewport. A missing camera is logged.
void AdjustAspect(engine::Camera* camera, float width = Width, float height = Height);
void AdjustAspect(engine::Object& object, float width = Width, float height = Height);

}  // namespace Zolv::CameraCustom::Aspect

// Fits a camera's viewport whenever it is enabled.
class AdjustAspect : public engine::Component {
 public:
  static constexpr float Width = Zolv::CameraCustom::Aspect::Width;
  static constexpr float Height = Zolv::CameraCustom::Aspect::Height;

  // The object's own, unless set.
  engine::Ref<engine::Camera> target;
  float width = Width;
  float height = Height;

  static void Adjust(engine::Camera* camera, float width = Width, float height = Height);
  static void Adjust(engine::Object& object, float width = Width, float height = Height);

  void Reset();

 protected:
  void OnEnable() override { Reset(); }
};
