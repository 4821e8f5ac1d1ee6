#include "framework/layout/aspect.h"

#include "engine/runtime/application.h"
#include "framework/base/debug.h"

using namespace engine;

namespace Zolv::CameraCustom::Aspect {

Rect FittedViewport(Vec2 design, PixelSize screen) {
  // Both proportions over one denominator, so that equal ones come out exactly equal.
  const float designWidth = design.x * static_cast<float>(screen.height);
  const float screenWidth = design.y * static_cast<float>(screen.width);
  if (!(designWidth > 0 && screenWidth > 0)) return {0, 0, 1, 1};

  const float width = std::min(designWidth / screenWidth, 1.f);
  const float height = std::min(screenWidth / designWidth, 1.f);
  return {(1 - width) / 2, (1 - height) / 2, width, height};
}

void AdjustAspect(Camera* camera, float width, float height) {
  if (!camera) return Debug::Log("cameraが設定されていません。");
  camera->viewport = FittedViewport({width, height}, Application::ScreenSize());
}

void AdjustAspect(Object& object, float width, float height) {
  auto* camera = object.Get<Camera>();
  if (!camera) return Debug::Log(object, "it has no camera component");
  AdjustAspect(camera, width, height);
}

}  // namespace Zolv::CameraCustom::Aspect

void AdjustAspect::Adjust(Camera* camera, float width, float height) {
  Zolv::CameraCustom::Aspect::AdjustAspect(camera, width, height);
}

void AdjustAspect::Adjust(Object& object, float width, float height) {
  Zolv::CameraCustom::Aspect::AdjustAspect(object, width, height);
}

void AdjustAspect::Reset() {
  if (!target) target = Owner().Get<Camera>();
  Adjust(target, width, height);
}
