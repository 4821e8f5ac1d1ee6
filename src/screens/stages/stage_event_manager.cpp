/*
 * Sends an analytics event at start if a puzzle game is on a milestone number: puzzle 10 at
 * difficulty 1 gives start_tsumego3_stage10.
 */
#include "screens/stages/stage_event_manager.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "online/measurement/firebase_manager.h"
#include "state/scene_flags.h"

void StageEventManager::OnStart() {
  // Has to stay in ascending order, because it is searched with a binary search.
  constexpr std::array Milestones{1, 2, 3, 4, 5, 10, 15, 20, 30, 40, 50, 100, 200, 300, 400, 500, 600};
  constexpr std::array MovesByDifficulty{1, 3, 5};

  const int stage = SceneFlags::StageNumber;
  const auto difficulty = static_cast<std::size_t>(SceneFlags::NowDifficulty);
  if (SceneFlags::StageMode && difficulty < MovesByDifficulty.size() && std::ranges::binary_search(Milestones, stage)) {
    const std::string event = fmt::format("start_tsumego{}_stage{}", MovesByDifficulty[difficulty], stage);
    FirebaseManager::Analytics::SendEvent(event, true);
  }
}
