/*
 * Draws boards and stones from pictures, panels and painted lines. Diagram picks one pitch for the
 * whole figure, lays a slab, puts a GridLines on it and then adds a mark for each character
 * through DrawPoint. GridLines measures from the middle of its object, whereas the cells are
 * measured from the top left corner; both agree because the grid object is exactly columns by rows
 * cells in size.
 */
#include "ui/kit/board_art.h"

#include "engine/scene/stage.h"

namespace ui {

using namespace engine;

namespace {

void DrawPoint(const Area& cell, char symbol) {
  constexpr float StoneShare = 0.92f, SmallCell = 24;
  const auto disc = [&](float share) { return cell.Centered(cell.width * share, cell.width * share); };
  if (symbol == 'X' || symbol == 'O') {
    Stone(cell, "Stone", symbol == 'X', cell.width * StoneShare);
  } else if (symbol >= '1' && symbol <= '9') {
    // Odd numbers are Black's moves, since Black plays 1.
    const bool black = (symbol - '0') % 2 == 1;
    Stone(cell, "Stone", black, cell.width * StoneShare);
    const TextLook digit = cell.width < SmallCell ? theme::Small.Bold() : theme::Strong;
    Label(cell, "Number", std::string(1, symbol), digit.In(black ? theme::Card : theme::Ink));
  } else if (symbol == '*') {
    Image& ring = Panel(disc(0.7f), "Ring", theme::Accent.WithAlpha(0.25f), Round);
    ring.borderWidth = 2.5f;
    ring.borderColor = theme::Accent;
  } else if (symbol == '+') {
    Panel(disc(0.36f), "Dot", theme::Hint, Round);
  } else if (symbol == 'x') {
    Icon(Panel(disc(0.78f), "Cross", theme::Accent, Round).Owner(), "Close", theme::Card, cell.width * 0.6f);
  }
}

}  // namespace

Image& Stone(const Area& area, std::string name, bool black, float diameter) {
  constexpr float PictureToStone = 1.2f;
  // The picture includes the shadow around the stone, so it is drawn 1.2 times as large for the
  // stone itself to have the diameter asked for.
  const float side = diameter * PictureToStone;
  return Picture(area.Centered(side, side), std::move(name), black ? "BlackStone" : "WhiteStone");
}

Object& Slab(const Area& area, std::string name) {
  constexpr float Edge = 4, CornerShare = 10.f / 434;
  Object& slab = Node(area, std::move(name));
  // The edge comes before the wood, which covers it except for the strip 4 units high at the
  // bottom.
  Panel(Area(slab).Moved(0, Edge), "Edge", theme::BoardEdge, std::max(area.width, area.height) * CornerShare);
  Picture(slab, "Wood", "Wood");
  return slab;
}

void GridLines::OnPaint(Painter& painter) const {
  constexpr float Thin = 1, Heavy = 1.6f, StarRadius = 3;
  // Five columns at a pitch of 20 span 80, so the lines run from -40 to 40.
  const Vec2 half = Vec2(columns - 1, rows - 1) * pitch / 2.f;
  const auto thickness = [&](int index, int count) {
    return overhang == 0 && (index == 0 || index == count - 1) ? Heavy : Thin;
  };
  const auto draw = [&](const Rect& rect, float radius) {
    painter.DrawAt(rect, BoxFigure{{rect.width, rect.height}, radius}, color);
  };
  for (int x = 0; x < columns; ++x) {
    // A line starts as a rectangle without width, and Grown gives it half the thickness on each
    // side.
    const Rect line{x * pitch - half.x, -half.y - overhang, 0, 2 * (half.y + overhang)};
    draw(line.Grown(thickness(x, columns) / 2), 0);
  }
  for (int y = 0; y < rows; ++y) {
    const Rect line{-half.x - overhang, y * pitch - half.y, 2 * (half.x + overhang), 0};
    draw(line.Grown(thickness(y, rows) / 2), 0);
  }
  for (const Vec2 star : starPoints) draw(Rect{star.x * pitch, star.y * pitch}.Grown(StarRadius), Round);
}

Object& Diagram(const Area& area, std::string name, const std::vector<std::string>& rows) {
  constexpr float Rim = 0.2f;
  const int rowCount = std::ssize(rows), columnCount = std::ssize(rows.front());
  // The tighter direction decides. Five by five in an area of 108 by 108 gives 108 / 5.4 = 20,
  // with a rim of 4 around a grid of 100. There must be at least one row, as the first one sets
  // the column count.
  const float pitch = std::min(area.width / (columnCount + 2 * Rim), area.height / (rowCount + 2 * Rim));
  Object& slab = Slab(area.Centered(pitch * (columnCount + 2 * Rim), pitch * (rowCount + 2 * Rim)), std::move(name));

  Object& board = Node(Area(slab).Inset(pitch * Rim), "Grid");
  GridLines& grid = board.Add<GridLines>();
  grid.columns = columnCount;
  grid.rows = rowCount;
  grid.pitch = pitch;
  grid.overhang = pitch * 0.4f;
  for (int y = 0; y < rowCount; ++y) {
    // A row shorter than the first makes at() throw; characters beyond the first row's length are
    // not drawn.
    for (int x = 0; x < columnCount; ++x) DrawPoint({board, x * pitch, y * pitch, pitch, pitch}, rows[y].at(x));
  }
  return slab;
}

}  // namespace ui
