#pragma once

#include <memory>

#include "engine/draw/color.h"
#include "engine/draw/texture.h"
#include "engine/scene/component.h"

namespace engine {

// A look that several graphics can share.
struct Material {
  Color color = Color::White();
  Sprite mainTexture;
};

// A component that draws. Graphics let the pointer through; see Collider.
class Graphic : public Component {
 public:
  Color color = Color::White();
  std::shared_ptr<Material> material;

 protected:
  Color Tint() const { return material ? color * material->color : color; }
};

// Fades its object and all below it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;

 protected:
  void OnPlace(Placement& placement) const override;
};

// Keeps its object and all below it, and their taps, within the object's rectangle.
class Mask : public Component {
 protected:
  void OnPlace(Placement& placement) const override;
};

}  // namespace engine
