/*
 * Fills the bar in stretches during the computer's turn, each held back until a step of the search
 * has ended, and raises isEnded once the bar is full.
 */
#include "screens/play/hud/thinking_gauge.h"

#include "engine/runtime/time.h"
#include "screens/play/flow/ai_manager.h"
#include "state/settings_holders.h"

void ThinkingGauge::OnStart() {
  constexpr int LastHastyLevel = 3;
  constexpr float Deliberation = 0.5f;
  img_ = Owner().Get<engine::Image>();
  img_->SetFillAmount(0);
  // With the default speed this goes from 1.9 to 1.4, so the first 0.9 of the bar takes about 0.64
  // s instead of 0.47 s.
  if (AIConfigHolder::Instance()->GetComputeLevel() > LastHastyLevel) maxSpeed -= Deliberation;
}

void ThinkingGauge::OnFrame() {
  if (SceneFlags::StageMode) return;
  // Setting zero outside the computer's turn makes each of its turns start with an empty bar, and
  // clears isEnded.
  img_->SetFillAmount(AIManager::Instance()->IsAITurn() ? Advanced(img_->FillAmount()) : 0);
  isEnded = img_->FillAmount() >= 1;
}

// Each step of the computer's thinking opens the next stretch of the bar.
float ThinkingGauge::Advanced(float fill) const {
  struct Stretch {
    bool isOpen;
    float end;
    float speed;
  };
  const AIManager& ai = *AIManager::Instance();
  const Stretch stretches[] = {{ai.isFirstStepEnded(), 0.4f, maxSpeed},
                               {ai.isSecondStepEnded(), 0.7f, maxSpeed},
                               {ai.isThirdStepEnded(), 0.9f, maxSpeed},
                               {ai.isThirdStepEnded(), 1, minSpeed}};
  float start = 0;
  // At speed 1.9 and a frame of 0.02 s, a fill of 0.39 becomes 0.428. That lies past the first
  // stretch, so the bar waits there until the second step has ended.
  for (const Stretch& stretch : stretches) {
    if (stretch.isOpen && fill >= start && fill < stretch.end) fill += stretch.speed * engine::Time::Delta();
    start = stretch.end;
  }
  return fill;
}
