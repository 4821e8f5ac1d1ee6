/*
 * One endless routine plays the computer's side: it waits for the turn, thinks across frames and
 * hands its answer to BoardManager::Move, the same entry a person's stone uses. In a puzzle the
 * player is a StageAI, which also reports its procedure to the judge.
 */
#include "screens/play/flow/ai_manager.h"

#include "core/players/levels.h"
#include "core/players/stage_ai.h"
#include "engine/runtime/random.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/board/openings.h"
#include "screens/play/flow/game_manager.h"
#include "screens/play/flow/time_manager.h"
#include "screens/play/hud/thinking_gauge.h"
#include "screens/play/puzzle/stage_judge.h"
#include "state/settings_holders.h"

using engine::Routine;

void AIManager::OnStart() {
  using AITurn = AIConfigHolder::AITurn;
  const AIConfigHolder& config = *AIConfigHolder::Instance();
  isBlack = config.Turn() == AITurn::Random ? engine::Random::Range(0, 2) == 0 : config.Turn() == AITurn::Black;
  computeLevel = config.GetComputeLevel();

  if (GameManager::StageMode) {
    auto defender = std::make_unique<StageAI>();
    // A second, non-owning pointer to the player that ai_ owns; it is set only in puzzles and so
    // doubles as the test for them.
    stageAI_ = defender.get();
    ai_ = std::move(defender);
  } else {
    ai_ = MakeComputerPlayer(computeLevel, [](int least, int end) { return engine::Random::Range(least, end); });
  }
  StartRoutine(Drive());
}

bool AIManager::IsAITurn() const {
  return !EnemyConfigHolder::Instance()->PlayWithPlayer() && GameManager::Instance()->isBlackTurn == isBlack;
}

// A move that is refused leaves the turn with the computer, which is then asked again.
Routine AIManager::Drive() {
  while (true) {
    co_await engine::While([this] { return !IsAITurn() || !GameManager::Instance()->running; });
    // Think lets at least one frame pass, so asking again after a refusal cannot lock up the loop.
    co_await TakeTurn();
  }
}

Routine AIManager::TakeTurn() {
  constexpr float OpeningNameSeconds = 1.4f;
  BoardManager& boardManager = *BoardManager::Instance();
  StageJudge* judge = GameManager::Instance()->stageJudge;
  const int currentMoveCount = boardManager.GetMoveCount();

  if (stageAI_) stageAI_->SetDepthMax(judge->RestTurn() + 1);
  co_await Think();
  // The position changed during the thinking, so the answer no longer fits it.
  if (boardManager.GetMoveCount() != currentMoveCount) co_return;

  if (currentMoveCount == Openings::StoneCount && !SyukeiConfigHolder::Instance()->IsSyukeiShow()) {
    co_await engine::Seconds(OpeningNameSeconds);
  }
  ai_->SetThirdStep(true);
  if (stageAI_) {
    judge->StageAnswerUpdate(stageAI_->GetProcedure());
  } else {
    // Outside puzzles the stone also waits for the gauge to end, even if the answer came earlier.
    co_await engine::While([this] { return !thinkGauge->isEnded; });
  }
  boardManager.Move(ai_->GetDeterminedMove());
}

Routine AIManager::Think() {
  const TimeManager& clock = *TimeManager::Instance();
  ai_->SetSecondsLeft(clock.remainingTime);
  ai_->ComputeMove(BoardManager::Instance()->cells, ColorOf(isBlack));
  // The clock goes on running meanwhile, so the player is told the time left every frame.
  do {
    co_await engine::NextFrame();
    ai_->SetSecondsLeft(clock.remainingTime);
  } while (ai_->IsThinking());
}
