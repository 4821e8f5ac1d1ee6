/*
 * Connects the controls of the game settings to their holders. Each controller finds its controls
 * in OnCreate, sets them from the holder in OnStart and writes their state back in OnFrame, so
 * once frames run, a value changed in the holder alone is overwritten by the controls. The
 * forbidden-move boxes also depend on the rule that RuleConfigController stores: under a fixed
 * rule they are set from it, not by the player.
 */
#include "screens/settings/game_controllers.h"

#include <algorithm>

#include "state/settings_holders.h"

using namespace engine;

namespace Config {
namespace {

using AITurn = AIConfigHolder::AITurn;

// The object has to exist, under that name and with a T on it, before the controller's OnCreate
// runs.
template <class T = Toggle>
T* ControlNamed(std::string_view name) {
  const Ref<Object> object = FindObject(name);
  return object->Get<T>();
}

// Pairs a query with its setter, so that one index serves name, box and flag.
struct ForbiddenFlag {
  bool (ForbiddenConfigHolder::*get)() const;
  void (ForbiddenConfigHolder::*set)(int);
};

// In the order of ToggleNames.
constexpr std::array<ForbiddenFlag, ForbiddenConfigController::ToggleNames.size()> ForbiddenFlags{{
    {&ForbiddenConfigHolder::B_DoubleThree, &ForbiddenConfigHolder::SetB_DoubleThree},
    {&ForbiddenConfigHolder::B_DoubleFour, &ForbiddenConfigHolder::SetB_DoubleFour},
    {&ForbiddenConfigHolder::B_Long, &ForbiddenConfigHolder::SetB_Long},
    {&ForbiddenConfigHolder::W_DoubleThree, &ForbiddenConfigHolder::SetW_DoubleThree},
    {&ForbiddenConfigHolder::W_DoubleFour, &ForbiddenConfigHolder::SetW_DoubleFour},
    {&ForbiddenConfigHolder::W_Long, &ForbiddenConfigHolder::SetW_Long},
}};

}  // namespace

void RuleConfigController::OnCreate() {
  toggleIsTessikRule_ = ControlNamed("ToggleIsTessik");
  toggleIsRenjuRule_ = ControlNamed("ToggleIsRenju");
  toggleIsCustomRule_ = ControlNamed("ToggleIsCustom");
}

void RuleConfigController::OnStart() {
  const RuleType rule = RuleConfigHolder::Instance()->Rule();
  toggleIsTessikRule_->SetOn(rule == RuleType::Tessik);
  toggleIsRenjuRule_->SetOn(rule == RuleType::Renju);
  toggleIsCustomRule_->SetOn(rule == RuleType::Custom);
}

void RuleConfigController::OnFrame() {
  using enum RuleType;
  // Custom is also the answer when no toggle is on.
  const RuleType rule = toggleIsTessikRule_->IsOn() ? Tessik : toggleIsRenjuRule_->IsOn() ? Renju : Custom;
  RuleConfigHolder::Instance()->SetRule(static_cast<int>(rule));
}

void ForbiddenConfigController::OnCreate() { std::ranges::transform(ToggleNames, toggles_.begin(), ControlNamed<>); }

void ForbiddenConfigController::OnStart() {
  const ForbiddenConfigHolder& holder = *ForbiddenConfigHolder::Instance();
  for (int i = 0; i < std::ssize(toggles_); ++i) toggles_[i]->SetOn((holder.*ForbiddenFlags[i].get)());
}

void ForbiddenConfigController::OnFrame() {
  ForbiddenConfigHolder& holder = *ForbiddenConfigHolder::Instance();
  const RuleType rule = RuleConfigHolder::Instance()->Rule();
  const bool locked = rule != RuleType::Custom;
  toggleCover->SetActive(locked);
  // The boxes are stored first and locked after, so what a fixed rule sets here reaches the holder
  // on the next frame.
  for (int i = 0; i < std::ssize(toggles_); ++i) {
    (holder.*ForbiddenFlags[i].set)(toggles_[i]->IsOn());
    // Renju ticks boxes 0 to 2, which are Black's, and clears 3 to 5; Tessik clears all six.
    if (locked) toggles_[i]->SetOn(rule == RuleType::Renju && i < TogglesPerColor);
  }
}

void EnemyConfigController::OnCreate() {
  toggleVSPlayer_ = ControlNamed("ToggleVSPlayer");
  toggleVSCP_ = ControlNamed("ToggleVSCP");
}

void EnemyConfigController::OnStart() {
  (EnemyConfigHolder::Instance()->PlayWithPlayer() ? toggleVSPlayer_ : toggleVSCP_)->SetOn(true);
}

void EnemyConfigController::OnFrame() { EnemyConfigHolder::Instance()->SetPlayWithPlayer(toggleVSPlayer_->IsOn()); }

void AIConfigController::OnCreate() {
  // When the player takes White the computer has Black, so the names cross over.
  toggleIsBlack_ = ControlNamed("ToggleIsWhite");
  toggleIsWhite_ = ControlNamed("ToggleIsBlack");
  toggleIsRandom_ = ControlNamed("ToggleIsRandom");
  dropdownAILevel_ = ControlNamed<Dropdown>("DropdownAILevel");
}

void AIConfigController::OnStart() {
  const AIConfigHolder& holder = *AIConfigHolder::Instance();
  const AITurn turn = holder.Turn();
  (turn == AITurn::Black ? toggleIsBlack_ : turn == AITurn::White ? toggleIsWhite_ : toggleIsRandom_)->SetOn(true);
  // The list has to be filled by now, which Level_Winning does in its OnCreate.
  dropdownAILevel_->SetValue(holder.GetComputeLevel());
}

void AIConfigController::OnFrame() {
  AIConfigHolder& holder = *AIConfigHolder::Instance();
  const AITurn turn = toggleIsBlack_->IsOn() ? AITurn::Black : toggleIsWhite_->IsOn() ? AITurn::White : AITurn::Random;
  holder.SetAITurn(static_cast<int>(turn));
  holder.SetComputeLevel(dropdownAILevel_->Value());
}

}  // namespace Config
