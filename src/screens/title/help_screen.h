#pragma once

#include "engine/scene/object.h"

// Lays the help over `page`, hidden. Activating it opens it, and its back button closes it.
engine::Object& AddHelpScreen(engine::Object& page);
