#pragma once

#include <optional>

#include "engine/widgets/shapes.h"

// Shades its object, the board's wood, but for a window where the next stone may go. The window glides from one stone
// of the opening to the next. The shade is a single outline, so that no seam shows at any scale.
class OpeningVeil : public engine::PolygonGraphic {
 public:
  engine::Color shade;
  float cornerRadius = 0;

  // Without a window the shade lifts.
  void SetWindow(std::optional<engine::Rect> window);
  bool Covers(engine::Vec2 point) const { return wanted_ && !wanted_->Contains(point); }

 protected:
  void OnLateFrame() override;

 private:
  std::optional<engine::Rect> wanted_;
  engine::Rect from_;
  engine::Rect shown_;
  float progress_ = 1;
  float depth_ = 0;  // How much of the shade there is, from 0 to 1.
};
