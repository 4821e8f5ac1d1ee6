#pragma once

#include <string>

#include "ui/charts/ui_line_graphic.h"

namespace ui {

// The two pieces that line graphs are made of, at the origin of `parent`.
UILineGraphic& GraphSegment(engine::Object& parent, std::string name);
// Drawn over the segments, whichever was made first.
engine::Object& GraphPoint(engine::Object& parent, std::string name, float diameter);

}  // namespace ui
