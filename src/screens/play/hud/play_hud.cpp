/*
 * Keeps the texts and controls around the board in step with the game. ShowPlayers and ShowPuzzle
 * fill in the labels when called, while OnLateFrame reads the running flag and the turn on each
 * frame to cover the board and disable resigning. SituationTextSet only stores a target share, and
 * OnLateFrame glides the bar towards it.
 */
#include "screens/play/hud/play_hud.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/runtime/time.h"
#include "framework/localize/text_keys.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "state/settings_holders.h"

void PlayHud::OnCreate() {
  for (const ObjectRef& view : debugObjectList) view->SetActive(GameManager::DebugMode);
  SituationTextSet(0);
  // Set directly to the share computed above, so the bar does not glide in from elsewhere at the
  // start.
  if (playerSlider) playerSlider->SetFillAmount(blackShare_);
}

void PlayHud::OnLateFrame() {
  constexpr float GlideRate = 10;
  const bool running = GameManager::Instance()->running;
  moveCover->SetActive(!running || AIManager::Instance()->IsAITurn() || jukeiParent->IsActive());
  toryoButton->interactable = running;
  if (!running) {
    for (const ObjectRef& question : questions) question->SetActive(false);
  }
  if (!playerSlider) return;
  // The exponential makes the glide independent of the frame rate. At 60 frames a second each step
  // closes about 15% of the gap, since 1 - exp(-10/60) is roughly 0.15.
  const float step = 1 - std::exp(-GlideRate * engine::Time::Delta());
  playerSlider->SetFillAmount(std::lerp(playerSlider->FillAmount(), blackShare_, step));
}

void PlayHud::ShowPlayers() {
  const bool isPerson = EnemyConfigHolder::Instance()->PlayWithPlayer();
  const bool showsBar = !SituationConfigHolder::Instance()->IsSituationShow();
  const std::string opponent = isPerson ? "Player" : "CPU";
  const std::string level = isPerson ? "" : fmt::format("Level.{}", AIManager::Instance()->computeLevel + 1);

  // The level has a line of its own where the bar leaves one free.
  SliderParent->SetActive(showsBar);
  levelText->Owner().SetActive(!showsBar);
  levelText->text = level;
  if (showsBar) {
    opponentText->text = isPerson ? opponent : opponent + " " + level;
  } else {
    opponentText->text = opponentLocalizeText->text + " " + opponent;
  }

  // The icons are laid out for a person playing Black. The swap is relative, so a second call in
  // the same scene would put them back.
  if (!isPerson && AIManager::Instance()->isBlack) {
    std::swap(blackIcon->localPosition, whiteIcon->localPosition);
    playerSlider->fillOrigin = engine::Image::FillOrigin::Right;
  }
}

void PlayHud::ShowPuzzle(int stage, int plies) {
  opponentText->text = fmt::format("Tsume Tessik {} te", plies);
  levelText->text = fmt::format("Stage {}", stage);
  // The solver plays every other ply, beginning with the first: 5 plies are (5 + 1) / 2 = 3 moves.
  const int moves = (plies + 1) / 2;
  goalText->text =
      fmt::format(fmt::runtime(LocalizeManager::Get(moves > 1 ? Key::PuzzleGoal : Key::PuzzleGoalOfOne)), moves);
}

void PlayHud::SituationTextSet(int situationValue) {
  constexpr float FullRange = 300;
  // With a start value of 0.5, a situation of -60 gives -0.2 + 0.5 = 0.3.
  blackShare_ = std::clamp(situationValue / FullRange + startSituationVal, 0.f, 1.f);
}

void PlayHud::UnShowSituation() {
  if (situationText) situationText->SetActive(false);
}

void PlayHud::SetForbiddentext(const std::string& forbidden, ForbiddenPattern pattern) {
  constexpr std::array Reasons{Key::DoubleThreeRefused, Key::DoubleFourRefused, Key::OverlineRefused};
  forbiddenText->text = forbidden;
  // Reasons must follow the order of ForbiddenPattern, and at() throws for a value beyond the
  // three.
  forbiddenReasonText->text = LocalizeManager::Get(Reasons.at(static_cast<size_t>(pattern)));
  // Hiding it first starts its time over.
  forbiddenParent->SetActive(false);
  forbiddenParent->SetActive(true);
}
