#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/draw/color.h"
#include "engine/draw/text_layout.h"
#include "engine/draw/texture.h"
#include "engine/geometry.h"

namespace engine {

// Each figure is given in a plane of its own, y downwards. Boxes have their top left corner at its origin.

// A box with rounded corners. A radius of half the shorter side or more makes a pill or a disc.
struct BoxFigure {
  Vec2 size{};
  float cornerRadius = 0;
  float borderWidth = 0;  // Inside the edge, in place of the fill.
  Color borderColor = Color::Clear();
  float softness = 0;  // The edge fades over this distance to either side: a shadow or a glow.

  bool operator==(const BoxFigure&) const = default;
};

// A texture stretched over a box and multiplied by the item's colour.
struct PictureFigure {
  Vec2 size{};
  Sprite sprite;

  bool operator==(const PictureFigure&) const = default;
};

struct TextFigure {
  std::shared_ptr<const TextLayout> layout;

  bool operator==(const TextFigure&) const = default;
};

// The inside of a closed outline.
struct PolygonFigure {
  std::vector<Vec2> points;

  bool operator==(const PolygonFigure&) const = default;
};

// A line through points, with round joints and ends.
struct LineFigure {
  std::vector<Vec2> points;
  float thickness = 1;
  bool closed = false;

  bool operator==(const LineFigure&) const = default;
};

using Figure = std::variant<BoxFigure, PictureFigure, TextFigure, PolygonFigure, LineFigure>;

struct DrawItem {
  Figure figure;
  Color color;
  Affine toScreen;  // To pixels from the top left corner of the window.
  Rect clip;        // In the same pixels.

  bool operator==(const DrawItem&) const = default;
};

// One whole frame, back to front. Equal lists give equal pixels, which is how unchanged parts are skipped.
struct DrawList {
  Color background;
  std::vector<DrawItem> items;
};

}  // namespace engine
