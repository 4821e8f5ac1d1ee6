#pragma once

#include <vector>

#include "ui/kit/area.h"

// Builds what the server may have to say on the title (an update, a notice, a campaign), and the link that leads to
// deleting the account. None of it appears while one of `otherDialogs` is open.
void AddTitlePrompts(engine::Object& page, const ui::Area& accountLink,
                     std::vector<engine::Ref<engine::Object>> otherDialogs);
