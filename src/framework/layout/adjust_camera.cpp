#include "framework/layout/adjust_camera.h"

namespace Zolv {

float Adjust3dCamera::OrthographicSize() const { return origin.y / (pixcelsPerUnit == 0 ? 1 : pixcelsPerUnit) / 2; }

void Adjust3dCamera::Reset() {
  if (!target) target = Owner().Get<engine::Camera>();
  Adjust(target, origin.x, origin.y);
  if (!target) return;
  target->orthographicSize = OrthographicSize();
  target->nearClipPlane = nearClipPlane;
  target->farClipPlane = farClipPlane;
}

void Adjust3dCamera::OnFrame() {
  if (update) Reset();
}

Adjust2dCamera::Adjust2dCamera() {
  constexpr float Depth = 100;
  nearClipPlane = -Depth;
  farClipPlane = Depth;
}

void Adjust2dCamera::Reset() {
  Adjust3dCamera::Reset();
  if (target) target->orthographic = true;
}

}  // namespace Zolv
