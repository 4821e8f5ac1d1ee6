#include "framework/layout/pins.h"

#include <glm/geometric.hpp>

#include "engine/runtime/application.h"

using namespace engine;

namespace {

bool Coincide(Vec3 a, Vec3 b) {
  constexpr float SquaredTolerance = 1e-10f;
  return glm::dot(a - b, a - b) < SquaredTolerance;
}

}  // namespace

void KeepWorldPosition::OnStart() {
  if (Coincide(vecKeep, {0, 0, 0})) vecKeep = Owner().Position();
}

void KeepWorldPosition::OnLateFrame() {
  Owner().SetPosition({vecKeep.x, vecKeep.y, zKeep ? Owner().Position().z : vecKeep.z});
}

namespace Zolv {

void FixPosition::OnValidate() {
  if (!target) {
    target = Owner();
    if (!parent) parent = Owner().Parent();
  }
  Pin();
}

void FixPosition::Pin() {
  if ((editor && Application::IsPlaying()) || !target) return;
  const Vec3 wanted = parent ? parent->TransformPoint(fix) : fix;
  if (!Coincide(target->Position(), wanted)) target->SetPosition(wanted);
}

void LinkScale::OnValidate() {
  if (!target) target = Owner();
  Link();
}

void LinkScale::Link() {
  if ((editor && Application::IsPlaying()) || !origin || !target) return;
  const Vec3 wanted = origin->WorldScale() * rate;
  if (Coincide(target->WorldScale(), wanted)) return;

  const Vec3 inherited = target->Parent() ? target->Parent()->WorldScale() : Vec3(1);
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    target->localScale[axis] = inherited[axis] == 0 ? 0 : wanted[axis] / inherited[axis];
  }
}

}  // namespace Zolv
