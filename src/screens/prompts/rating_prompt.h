#pragma once

#include "screens/prompts/rate_dialog.h"

// Builds the rating question and the dialogs that follow it on a page.
RateDialog& AddRatingPrompt(engine::Object& page);
