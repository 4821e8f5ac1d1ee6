#pragma once

#include "screens/play/flow/game_manager.h"
#include "screens/play/hud/board_lift.h"
#include "ui/kit.h"

// The pieces of the play scene. Each puts its widgets into the area and wires them to the game's components, all of
// which exist by then.

// The card at the top: the two players and the situation bar, or the puzzle and what clears it.
void BuildHeader(ui::Area area, GameManager& game, BoardLift& lift);
// Whose turn it is, the clock, and the thinking gauge.
void BuildTurnLine(ui::Area area, GameManager& game);
// What appears over the board for a moment: the start, the opening, a refused move.
void BuildNotices(const ui::Area& boardArea, GameManager& game);
void BuildDebugViews(const ui::Area& boardArea, GameManager& game);

// The buttons below the board, and the questions that they ask. Returns the zoom button.
ui::ButtonView BuildControls(const ui::Area& area, engine::Object& page, GameManager& game);

// The sheet of a game, or of a puzzle.
void BuildResultSheet(const ui::Area& area, GameManager& game);
// The two buttons that take the controls' place while the sheet is away.
void BuildBoardViewButtons(const ui::Area& area, GameManager& game);
