#pragma once

#include "engine/scene/component.h"

// Marks the scene object that stands for measurement. The facades beside it are static, so it has nothing to do.
class AnalyticsManager : public engine::Component {};
