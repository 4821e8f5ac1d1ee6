#pragma once

#include <string>
#include <vector>

#include "engine/draw/color.h"
#include "engine/scene/component.h"

namespace engine {

// Small discs that fly out of the object's rectangle and fade.
class ParticleSystem : public Component {
 public:
  struct Span {
    float least;
    float most;
  };

  int burst = 0;   // Thrown out each time it is enabled.
  float rate = 0;  // A second, from then on.
  Span lifetime{0.5f, 1};
  Span speed{40, 120};
  Span direction{0, 360};
  Span diameter{3, 6};
  Vec2 gravity{0, 0};
  std::vector<Color> colors{Color::White()};
  // "Background" draws behind the ordinary objects around it and "Foreground" over them.
  std::string sortingLayerName = "Default";

  void Emit(int count);
  size_t Count() const { return particles_.size(); }

 protected:
  void OnEnable() override { Emit(burst); }
  void OnAnimate() override;
  void OnDisable() override { particles_.clear(); }
  void OnPlace(Placement& placement) const override;
  void OnPaint(Painter& painter) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float diameter;
    float lifetime;
    Color color;
    float age = 0;
  };

  std::vector<Particle> particles_;
  float owed_ = 0;
};

}  // namespace engine
