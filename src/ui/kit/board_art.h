#pragma once

#include <string>
#include <vector>

#include "ui/kit/elements.h"

namespace ui {

// A stone of that diameter in the middle of the area. Its object is a little larger, to hold the shadow.
engine::Image& Stone(const Area& area, std::string name, bool black, float diameter);

// A slab of wood whose edge shows below the area.
engine::Object& Slab(const Area& area, std::string name);

// The lines of a board, centred on its object.
class GridLines : public engine::Component {
 public:
  int columns = 0;
  int rows = 0;
  float pitch = 0;
  // How far the lines run on past the outer ones. At 0 they are the board's edge, and drawn heavier.
  float overhang = 0;
  engine::Color color = theme::BoardLine;
  std::vector<engine::Vec2> starPoints;  // In lines from the middle.

 protected:
  void OnPaint(engine::Painter& painter) const override;
};

// A piece of board for explaining something, as large as fits the area. It is drawn from rows of characters, top
// row first:  . nothing   X O a black, a white stone   1-9 a numbered stone, Black first
//             * a point to look at   + a possible point   x a forbidden point
engine::Object& Diagram(const Area& area, std::string name, const std::vector<std::string>& rows);

}  // namespace ui
