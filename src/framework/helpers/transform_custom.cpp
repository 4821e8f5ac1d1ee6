#include "framework/helpers/transform_custom.h"

using engine::Object;
using engine::Vec3;

namespace Zolv::TransformCustom {
namespace {

Vec3 Read(const Object& object, Target target) {
  switch (target) {
    case Target::Position: return object.Position();
    case Target::LocalPosition: return object.localPosition;
    case Target::LocalScale: return object.localScale;
    case Target::EulerAngles: return object.EulerAngles();
    case Target::LocalEulerAngles: return object.localEulerAngles;
  }
  return {0, 0, 0};
}

void Write(Object& object, Target target, Vec3 value) {
  switch (target) {
    case Target::Position: object.SetPosition(value); break;
    case Target::LocalPosition: object.localPosition = value; break;
    case Target::LocalScale: object.localScale = value; break;
    case Target::EulerAngles: object.SetEulerAngles(value); break;
    case Target::LocalEulerAngles: object.localEulerAngles = value; break;
  }
}

}  // namespace

void Operation::operator()(Object& object, Vec3 value) const {
  scratchVector = mode == Mode::Add ? Read(object, target) + value : value;
  Write(object, target, scratchVector);
}

void AxisOperation::operator()(Object& object, float value) const {
  // The other two axes get what leaves them as they are.
  Vec3 vector = whole.mode == Mode::Add ? Vec3(0) : Read(object, whole.target);
  vector[static_cast<int>(axis)] = value;
  whole(object, vector);
}

}  // namespace Zolv::TransformCustom
