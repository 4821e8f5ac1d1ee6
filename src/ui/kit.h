#pragma once

// The words that scenes are built in. A builder cuts areas off a page and puts things into them:
//
//   engine::Object& page = ui::Page("Title");
//   ui::Area menu = ui::Body(page).Inset(40, 0);
//   ui::Button(menu.CutTop(52), "PuzzlesButton", Key::Puzzles).OnClick(title, &TitleManager::StageSelectButton);

#include "framework/localize/text_keys.h"
#include "ui/kit/area.h"
#include "ui/kit/board_art.h"
#include "ui/kit/buttons.h"
#include "ui/kit/controls.h"
#include "ui/kit/dialog.h"
#include "ui/kit/elements.h"
#include "ui/kit/page.h"
#include "ui/theme.h"
