#pragma once

#include <memory>
#include <vector>

#include "core/players/ai_base.h"
#include "framework/base/singleton_manager.h"
#include "screens/play/board/board.h"

// Searches for the best points of the side to move, and numbers them on the board until the position changes.
class HintManager : public SingletonManager<HintManager> {
 public:
  engine::Ref<Board> board;
  engine::Ref<engine::Object> boardCover;  // Shown during the search.

  // Whether ClickHint would start a search: in a running game past its opening, on a person's turn, one at a time.
  bool CanStart() const;
  void ClickHint();
  // Also drops a search that is under way.
  void HideHints();

  // Whether a hint is being searched for or shown.
  bool IsHint() const { return isHint_; }
  bool IsThinking() const { return ai_ && ai_->IsThinking(); }
  void SetIsHint(bool isHint) { isHint_ = isHint; }
  // Best first.
  const std::vector<IntVector2>& HintPoints() const { return hintPoints_; }

 protected:
  void OnCreate() override { StartRoutine(SetUp()); }

 private:
  engine::Routine SetUp();
  engine::Routine Compute();
  void EndSearch();
  void ShowMarkers();

  std::unique_ptr<AIBase> ai_;
  engine::RoutineHandle search_;
  bool isHint_ = false;
  std::vector<IntVector2> hintPoints_;
};
