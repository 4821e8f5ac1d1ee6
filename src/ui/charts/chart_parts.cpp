/*
 * Builds the pieces of a line graph as new children of a parent: a thin line without points yet,
 * and a ringed disc.
 */
#include "ui/charts/chart_parts.h"

#include "ui/kit/elements.h"

namespace ui {

using namespace engine;

UILineGraphic& GraphSegment(Object& parent, std::string name) {
  auto& segment = parent.AddChild(std::move(name)).Add<UILineGraphic>();
  segment.color = theme::Accent;
  segment.width = 1;
  return segment;
}

Object& GraphPoint(Object& parent, std::string name, float diameter) {
  Image& ring = Panel(Area(parent).Centered(diameter, diameter), std::move(name), theme::Card, Round);
  ring.borderWidth = 1.5f;
  ring.borderColor = theme::Accent;
  // Panel centres the disc in the parent's rectangle; this moves it to the origin.
  ring.Owner().localPosition = {0, 0, 0};
  ring.Owner().sortingOrder = theme::order::GraphPoint;
  return ring.Owner();
}

}  // namespace ui
