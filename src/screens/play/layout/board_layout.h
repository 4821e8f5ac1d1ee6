#pragma once

#include "screens/play/board/board_manager.h"
#include "ui/kit/area.h"

// The side of the board's wood.
inline constexpr float BoardSide = 434;

// The board in the middle of the area, with its BoardManager and ChainCalculator. It needs no game around it: without a
// GameManager it shows the stones that it is given, and ignores the pointer.
BoardManager& BuildBoard(const ui::Area& area);
