#pragma once

#include "ui/kit/area.h"

// Each of these fills one page of the statistics and returns its body. The cards and their lettering lie outside the
// body, so that they slide along while it is switched off.
engine::Object& BuildResultsPage(ui::Area page);
engine::Object& BuildAbilitiesPage(ui::Area page);
engine::Object& BuildTenDaysPage(ui::Area page);
