/*
 * Builds the table of openings at compile time and finds keys by position in it. KeyOf first folds
 * a mirrored third stone onto the side that the table holds, so both images share a key.
 */
#include "screens/play/board/openings.h"

#include <algorithm>
#include <cstdlib>

#include "state/save_data.h"

namespace Openings {
namespace {

constexpr int Low = Centre.x - Radius, High = Centre.x + Radius;

// In the order of their keys.
constexpr auto SetJukeiKey() {
  std::array<Shape, SaveData::SyukeiMax> shapes;
  size_t count = 0;
  const auto add = [&](IntVector2 second, IntVector2 third) {
    // Skipping the two occupied points leaves 13 of 15 candidates for each second stone, 26 in
    // all.
    if (third != Centre && third != second) shapes[count++] = {second, third};
  };
  for (int y = High; y >= Low; --y) {
    for (int x = Centre.x; x <= High; ++x) add(Direct, {x, y});
  }
  for (int x = High; x >= Low; --x) {
    for (int y = x; y >= Low; --y) add(Diagonal, {x, y});
  }
  return shapes;
}
constexpr auto Shapes = SetJukeiKey();

}  // namespace

bool Allows(int moveCount, IntVector2 point) {
  switch (moveCount) {
    case 0: return point == Centre;
    case 1: return point == Direct || point == Diagonal;
    case 2: return std::abs(point.x - Centre.x) <= Radius && std::abs(point.y - Centre.y) <= Radius;
    default: return true;
  }
}

std::optional<int> KeyOf(bool isDirect, IntVector2 third) {
  // Direct shapes mirror left to right, so a third stone 2 to the left counts as 2 to the right.
  // Diagonal ones mirror by swapping x and y.
  const Shape shape = isDirect ? Shape{Direct, {Centre.x + std::abs(third.x - Centre.x), third.y}}
                               : Shape{Diagonal, {std::max(third.x, third.y), std::min(third.x, third.y)}};
  const auto* found = std::ranges::find(Shapes, shape);
  if (found == Shapes.end()) return std::nullopt;
  return FirstKey + static_cast<int>(found - Shapes.begin());
}

// A key outside the table makes at() throw.
Shape ShapeOf(int key) { return Shapes.at(key - FirstKey); }

}  // namespace Openings
