// Where an object stands: the geometric half of Object.

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace engine {
namespace {

glm::quat LocalRotation(const Object& object) { return glm::quat(glm::radians(object.localEulerAngles)); }

// The parent's rotation goes on the left, so the object's own is applied first. Null, the parent
// of a top object, ends the recursion with no rotation.
glm::quat WorldRotation(const Object* object) {
  return object ? WorldRotation(object->Parent()) * LocalRotation(*object) : glm::identity<glm::quat>();
}

// Angles come back from a rotation in one of their equivalent forms, so they are only converted when they must be.
bool IsTurned(const Object* object) {
  return object && (object->localEulerAngles != Vec3(0) || IsTurned(object->Parent()));
}

}  // namespace

Vec3 Object::Position() const { return Parent() ? Parent()->TransformPoint(localPosition) : localPosition; }

void Object::SetPosition(Vec3 position) {
  localPosition = Parent() ? Parent()->InverseTransformPoint(position) : position;
}

Vec3 Object::EulerAngles() const {
  return IsTurned(Parent()) ? glm::degrees(glm::eulerAngles(WorldRotation(this))) : localEulerAngles;
}

void Object::SetEulerAngles(Vec3 angles) {
  localEulerAngles = angles;
  if (!IsTurned(Parent())) return;
  // localEulerAngles holds the wanted world angles at this point, and the parent's rotation is
  // taken off them. Under a parent turned 30 about z, a wanted 90 is stored as about 60.
  localEulerAngles = glm::degrees(glm::eulerAngles(glm::inverse(WorldRotation(Parent())) * LocalRotation(*this)));
}

Vec3 Object::WorldScale() const { return Parent() ? Parent()->WorldScale() * localScale : localScale; }

Vec3 Object::TransformPoint(Vec3 local) const {
  // Scales, turns, then moves: at (10, 0) with scale 2 and a turn of 90 about z, local (1, 0)
  // becomes (2, 0), (0, 2) and then (10, 2).
  const Vec3 inParent = localPosition + LocalRotation(*this) * (local * localScale);
  return Parent() ? Parent()->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the outermost parent inwards. An axis with scale 0 has lost its
// coordinate, so 0 stands in for it.
Vec3 Object::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
  Vec3 local = glm::inverse(LocalRotation(*this)) * (inParent - localPosition);
  for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
  return local;
}

Affine Object::ToParent() const {
  const Vec2 scale = Vec2(localScale) * pose.scale;
  const Vec2 origin = Vec2(localPosition) + pose.offset;
  const float angle = glm::radians(localEulerAngles.z + pose.rotation);
  if (angle == 0) return {{scale.x, 0}, {0, scale.y}, origin};
  const float cos = std::cos(angle), sin = std::sin(angle);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, origin};
}

// The parent's pose is included, so it bends what is below it too, whereas Position leaves poses
// out.
Affine Object::ToWorld() const { return Parent() ? Parent()->ToWorld() * ToParent() : ToParent(); }

}  // namespace engine
