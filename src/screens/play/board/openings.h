#pragma once

#include <optional>

#include "core/board/grid.h"

// The first three stones of a game: where they may go, and the 26 named shapes that they make. An opening is known
// by its key, which is also that of its name in the language file.
namespace Openings {

inline constexpr int StoneCount = 3;
inline constexpr int FirstKey = 69;

// The two places of the second stone.
inline constexpr IntVector2 Direct = Centre + IntVector2{0, 1};
inline constexpr IntVector2 Diagonal = Centre + IntVector2{1, 1};

// The third stone stays this close to the centre.
inline constexpr int Radius = 2;

// Of an opening's two mirror images, the one whose third stone lies to the right.
struct Shape {
  IntVector2 second;
  IntVector2 third;

  bool operator==(const Shape&) const = default;
};

// Whether the next stone may go there, on a board that holds `moveCount` stones.
bool Allows(int moveCount, IntVector2 point);

// Nothing when the third stone makes no named opening.
std::optional<int> KeyOf(bool isDirect, IntVector2 third);
Shape ShapeOf(int key);

}  // namespace Openings
