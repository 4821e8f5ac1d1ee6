/*
 * Counts down the time of the side to move and gives the win to the other side at zero. Resume
 * starts a tick that repeats each second, and CountDown lets a tick pass without effect while
 * IsCounting says no.
 */
#include "screens/play/flow/time_manager.h"

#include "engine/runtime/time.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "state/settings_holders.h"

void TimeManager::Reset() { remainingTime = TimeHolder::Instance()->GetTimeLimit(); }

void TimeManager::Resume() {
  // ChangeTurn resumes a clock that may still be running, so the old tick is stopped before its
  // handle is replaced.
  Pause();
  tick_ = Repeat(1, 1, [this] { CountDown(); });
}

void TimeManager::OnFrame() { effectTime_ -= engine::Time::Delta(); }

void TimeManager::ChangeTurn() {
  Reset();
  Resume();
  // Refilled before the return below, so that the seconds the computer used do not lower the
  // person's next speed.
  const float speed = std::exchange(statusTimer_, AbilityScores::FullSpeed);
  if (AIManager::Instance()->IsAITurn()) return;

  GameManager::Instance()->abilities.statusSpeedList.push_back(speed);
  BoardManager& boardManager = *BoardManager::Instance();
  if (speed == AbilityScores::FullSpeed && !boardManager.CheckMoveStatusContain(MoveStatus::Speed)) {
    boardManager.AddMoveStatus(MoveStatus::Speed);
  }
}

bool TimeManager::IsCounting() const {
  const auto isShown = [](const engine::Ref<engine::Object>& cover) { return cover->IsActive(); };
  return !GameManager::StageMode && effectTime_ < 0 && !SceneFlags::loading && SceneFlags::screenCovers == 0 &&
         std::ranges::none_of(standsStillBehind, isShown);
}

void TimeManager::CountDown() {
  if (!IsCounting()) return;
  statusTimer_ = std::max(statusTimer_ - 1, 0.f);
  if (--remainingTime > 0) return;

  Pause();
  GameManager& game = *GameManager::Instance();
  if (game.running) game.GameOver(WinOf(!game.isBlackTurn), GameManager::ResultDescription::TimeOver);
}
