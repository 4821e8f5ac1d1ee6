#pragma once

#include "engine/scene/object.h"

// Sets or adds to an object's position, scale or angles, whole or along one axis:
//
//   SetLocalScale(object, 2, 2, 1);
//   AddPositionX(object, 10);
namespace Zolv::TransformCustom {

// The vector that the latest operation wrote.
inline engine::Vec3 scratchVector{0, 0, 0};

enum class Mode { Set, Add };
enum class Target { Position, LocalPosition, LocalScale, EulerAngles, LocalEulerAngles };
enum class Axis { X, Y, Z };

struct Operation {
  Mode mode;
  Target target;

  void operator()(engine::Object& object, engine::Vec3 value) const;
  void operator()(engine::Object& object, float x, float y, float z) const { (*this)(object, {x, y, z}); }
};

struct AxisOperation {
  Operation whole;
  Axis axis;

  void operator()(engine::Object& object, float value) const;
};

inline constexpr Operation SetPosition{Mode::Set, Target::Position};
inline constexpr AxisOperation SetPositionX{SetPosition, Axis::X};
inline constexpr AxisOperation SetPositionY{SetPosition, Axis::Y};
inline constexpr AxisOperation SetPositionZ{SetPosition, Axis::Z};
inline constexpr Operation AddPosition{Mode::Add, Target::Position};
inline constexpr AxisOperation AddPositionX{AddPosition, Axis::X};
inline constexpr AxisOperation AddPositionY{AddPosition, Axis::Y};
inline constexpr AxisOperation AddPositionZ{AddPosition, Axis::Z};

inline constexpr Operation SetLocalPosition{Mode::Set, Target::LocalPosition};
inline constexpr AxisOperation SetLocalPositionX{SetLocalPosition, Axis::X};
inline constexpr AxisOperation SetLocalPositionY{SetLocalPosition, Axis::Y};
inline constexpr AxisOperation SetLocalPositionZ{SetLocalPosition, Axis::Z};
inline constexpr Operation AddLocalPosition{Mode::Add, Target::LocalPosition};
inline constexpr AxisOperation AddLocalPositionX{AddLocalPosition, Axis::X};
inline constexpr AxisOperation AddLocalPositionY{AddLocalPosition, Axis::Y};
inline constexpr AxisOperation AddLocalPositionZ{AddLocalPosition, Axis::Z};

inline constexpr Operation SetLocalScale{Mode::Set, Target::LocalScale};
inline constexpr AxisOperation SetLocalScaleX{SetLocalScale, Axis::X};
inline constexpr AxisOperation SetLocalScaleY{SetLocalScale, Axis::Y};
inline constexpr AxisOperation SetLocalScaleZ{SetLocalScale, Axis::Z};
inline constexpr Operation AddLocalScale{Mode::Add, Target::LocalScale};
inline constexpr AxisOperation AddLocalScaleX{AddLocalScale, Axis::X};
inline constexpr AxisOperation AddLocalScaleY{AddLocalScale, Axis::Y};
inline constexpr AxisOperation AddLocalScaleZ{AddLocalScale, Axis::Z};

inline constexpr Operation SetEulerAngles{Mode::Set, Target::EulerAngles};
inline constexpr AxisOperation SetEulerAnglesX{SetEulerAngles, Axis::X};
inline constexpr AxisOperation SetEulerAnglesY{SetEulerAngles, Axis::Y};
inline constexpr AxisOperation SetEulerAnglesZ{SetEulerAngles, Axis::Z};
inline constexpr Operation AddEulerAngles{Mode::Add, Target::EulerAngles};
inline constexpr AxisOperation AddEulerAnglesX{AddEulerAngles, Axis::X};
inline constexpr AxisOperation AddEulerAnglesY{AddEulerAngles, Axis::Y};
inline constexpr AxisOperation AddEulerAnglesZ{AddEulerAngles, Axis::Z};

inline constexpr Operation SetLocalEulerAngles{Mode::Set, Target::LocalEulerAngles};
inline constexpr AxisOperation SetLocalEulerAnglesX{SetLocalEulerAngles, Axis::X};
inline constexpr AxisOperation SetLocalEulerAnglesY{SetLocalEulerAngles, Axis::Y};
inline constexpr AxisOperation SetLocalEulerAnglesZ{SetLocalEulerAngles, Axis::Z};
inline constexpr Operation AddLocalEulerAngles{Mode::Add, Target::LocalEulerAngles};
inline constexpr AxisOperation AddLocalEulerAnglesX{AddLocalEulerAngles, Axis::X};
inline constexpr AxisOperation AddLocalEulerAnglesY{AddLocalEulerAngles, Axis::Y};
inline constexpr AxisOperation AddLocalEulerAnglesZ{AddLocalEulerAngles, Axis::Z};

}  // namespace Zolv::TransformCustom
