#pragma once

#include <memory>

#include "core/players/ai_base.h"

inline constexpr int MaxComputerLevel = 8;

// A new opponent of a level from 0 to MaxComputerLevel. Any other level counts as the nearest of those.
std::unique_ptr<AIBase> MakeComputerPlayer(int level, RandomRange random = SeededRandom());

// A new player whose ValuesForHint are the hints.
std::unique_ptr<AIBase> MakeHintPlayer();
