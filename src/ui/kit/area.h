#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "ui/theme.h"

namespace ui {

// A rectangle within an object, in which a child can be put. It is measured as a page is read: from the parent's
// top left corner, downwards.
struct Area {
  // All of `parent`.
  Area(engine::Object& parent) : Area(parent, 0, 0, parent.size.x, parent.size.y) {}
  Area(engine::Object& parent, float left, float top, float width, float height)
      : parent(&parent), left(left), top(top), width(width), height(height) {}

  engine::Object* parent;
  float left;
  float top;
  float width;
  float height;

  // Takes a slice off one side, and a gap after it; this area keeps the rest.
  Area CutTop(float size, float gap = 0);
  Area CutBottom(float size, float gap = 0);
  Area CutLeft(float size, float gap = 0);
  Area CutRight(float size, float gap = 0);

  Area Inset(float horizontal, float vertical) const;
  Area Inset(float all) const { return Inset(all, all); }
  Area Centered(float newWidth, float newHeight) const;
  Area Moved(float right, float down) const { return {*parent, left + right, top + down, width, height}; }

  // One of `count` equal columns.
  Area Column(int index, int count, float gap = theme::Gap) const;
  template <int Count>
  std::array<Area, Count> Columns(float gap = theme::Gap) const {
    return [&]<int... Index>(std::integer_sequence<int, Index...>) { return std::array{Column(Index, Count, gap)...}; }
    (std::make_integer_sequence<int, Count>{});
  }
};

// An empty object that fills the area.
engine::Object& Node(const Area& area, std::string name);

// Moves and sizes a child of the area's parent so that it fills the area.
void Fit(engine::Object& object, const Area& area);

}  // namespace ui
