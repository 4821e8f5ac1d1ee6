#pragma once

#include <vector>

#include "engine/widgets/graphic.h"

// One value from 0 to 1 on each axis of a radar chart, joined to a filled shape. The first axis points up and the
// others follow clockwise; 1 lies on the circle that fills the object's width.
class RadarPolygon : public engine::Graphic {
 public:
  std::vector<float> values;
  engine::Color outlineColor = engine::Color::Clear();
  float outlineWidth = 1;

  static engine::Vec2 AxisDirection(size_t axis, size_t axisCount);

 protected:
  void OnPaint(engine::Painter& painter) const override;
};
