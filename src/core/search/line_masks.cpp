/*
 * Sets up an empty board: every bit starts blocked, and toggling each point clears its own.
 */
#include "core/search/line_masks.h"

LineMasks::LineMasks(bool overlineWins) : table_(&ShapeTable::For(overlineWins)) {
  static constexpr Masks OffBoard = [] {
    Masks masks{};
    masks.fill(~0U);
    for (const IntVector2 point : AllPoints) Toggle(masks, point);
    return masks;
  }();
  blocked_ = OffBoard;
}
