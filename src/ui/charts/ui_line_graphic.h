#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/graphic.h"

// A line through points of its object's space, drawn as one quad for each pair of neighbours.
class UILineGraphic : public engine::Graphic {
 public:
  struct Vertex {
    engine::Vec2 position;
    engine::Vec2 uv;
  };

  float width = 10;  // Half the thickness.
  std::vector<engine::Vec2> points;

  // The unit vector across the line at `current`; zero where the line has no direction.
  static engine::Vec2 CalcNormal(std::optional<engine::Vec2> prev, engine::Vec2 current,
                                 std::optional<engine::Vec2> next);

  // Four to a quad.
  std::vector<Vertex> Vertices() const;

 protected:
  void OnPaint(engine::Painter& painter) const override;

 private:
  engine::Vec2 NormalAt(size_t index) const;
};
