/*
 * Searches the current position with a player of its own and numbers the points it suggests.
 * ClickHint covers the board and stops the clock, Compute waits for the search, and EndSearch
 * undoes both before the markers appear. HideHints clears isHint_, which until then keeps CanStart
 * from allowing a second search.
 */
#include "screens/play/hints/hint_manager.h"

#include "core/players/levels.h"
#include "framework/base/debug.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/board/openings.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "screens/play/flow/time_manager.h"

using engine::Routine;

Routine HintManager::SetUp() {
  constexpr float Delay = 0.1f;
  co_await engine::Seconds(Delay);
  ai_ = MakeHintPlayer();
}

bool HintManager::CanStart() const {
  // ai_ is null until SetUp has finished its short wait.
  return ai_ && !isHint_ && !GameManager::StageMode && GameManager::Instance()->running &&
         !AIManager::Instance()->IsAITurn() && BoardManager::Instance()->GetMoveCount() >= Openings::StoneCount;
}

void HintManager::ClickHint() {
  if (!CanStart()) return Debug::Log("No hint can start now.");
  isHint_ = true;
  boardCover->SetActive(true);
  TimeManager::Instance()->Pause();
  search_ = StartRoutine(Compute());
}

// The search is not told the time: the clock stands still for it, and a hint bought in the last second is paid for too.
Routine HintManager::Compute() {
  Debug::Log("Searching for a hint.");
  ai_->ComputeMove(BoardManager::Instance()->cells, ColorOf(GameManager::Instance()->isBlackTurn));
  co_await engine::While([this] { return ai_->IsThinking(); });
  EndSearch();
  ShowMarkers();
}

void HintManager::EndSearch() {
  ai_->FinishThinking();
  boardCover->SetActive(false);
  TimeManager::Instance()->Resume();
}

void HintManager::ShowMarkers() {
  for (const ValuedMove& candidate : ai_->ValuesForHint()) {
    const IntVector2 point = candidate.move;
    // Occupied points and repeats are skipped before numbering, which leaves no gaps: candidates
    // A, A, B become A 1 and B 2.
    if (board->stones[point] || std::ranges::find(hintPoints_, point) != hintPoints_.end()) continue;
    hintPoints_.push_back(point);
    Hint& marker = *board->hints[point];
    marker.Owner().SetActive(true);
    marker.SetText(static_cast<int>(hintPoints_.size()));
    if (hintPoints_.size() == 1) marker.Blink();
  }
}

void HintManager::HideHints() {
  isHint_ = false;
  if (search_.IsRunning()) {
    search_.Stop();
    // Stopping the routine cuts Compute off before its own EndSearch. Without this call the cover
    // would stay up and the clock would stay stopped.
    EndSearch();
  }
  for (const IntVector2 point : std::exchange(hintPoints_, {})) board->hints[point]->Owner().SetActive(false);
}
