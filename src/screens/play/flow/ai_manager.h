#pragma once

#include <memory>

#include "core/players/ai_base.h"
#include "framework/base/singleton_manager.h"
#include "screens/play/flow/game_result.h"

class StageAI;
class ThinkingGauge;

// The computer's side of a game: picks its colour and its player when the scene starts, and from then on moves
// whenever it is its turn. A search that is under way ends with the scene.
class AIManager : public SingletonManager<AIManager> {
 public:
  engine::Ref<ThinkingGauge> thinkGauge;

  // The computer's colour. One is picked between two people as well.
  bool isBlack = false;
  int computeLevel = 0;

  bool IsAITurn() const;
  bool IsThinking() const { return ai_ && ai_->IsThinking(); }
  bool HasLost(GameResult result) const { return result == WinOf(!isBlack); }

  bool isFirstStepEnded() const { return ai_->isFirstStepEnded(); }
  bool isSecondStepEnded() const { return ai_->isSecondStepEnded(); }
  bool isThirdStepEnded() const { return ai_->isThirdStepEnded(); }

 protected:
  void OnCreate() override {}
  void OnStart() override;

 private:
  engine::Routine Drive();
  engine::Routine TakeTurn();
  engine::Routine Think();

  std::unique_ptr<AIBase> ai_;
  StageAI* stageAI_ = nullptr;  // The same player, in a puzzle.
};
