#pragma once

#include "ui/kit/area.h"

// Adds a KifuSaver to the play scene: its buttons in the upper corners of the result sheet, its dialogs, and in a
// continued game a link back to the replay on the line below the board.
void BuildKifuSaver(engine::Object& page, engine::Object& resultSheet, const ui::Area& belowBoard);
