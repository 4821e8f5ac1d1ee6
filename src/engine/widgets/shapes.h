#pragma once

#include <vector>

#include "engine/widgets/graphic.h"

namespace engine {

// A filled outline through points of its object's space.
class PolygonGraphic : public Graphic {
 public:
  std::vector<Vec2> points;

 protected:
  void OnPaint(Painter& painter) const override;
};

// A line through points of its object's space, with round joints and ends.
class LineGraphic : public Graphic {
 public:
  std::vector<Vec2> points;
  float thickness = 1;
  bool closed = false;

 protected:
  void OnPaint(Painter& painter) const override;
};

}  // namespace engine
