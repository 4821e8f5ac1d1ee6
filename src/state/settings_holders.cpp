/*
 * Creates the object that carries the settings holders, and checks stored settings on their way in
 * and out. The setters for level and time ignore a value out of range, and the getters bring a
 * damaged one back within it. Puzzle mode overrides rule, turn and level without touching the
 * store, so the player's own choices return afterwards.
 */
#include "state/settings_holders.h"

#include <algorithm>

#include "core/players/levels.h"

// Stops the build when the two limits drift apart.
static_assert(AIConfigHolder::maxComputeLevel == MaxComputerLevel);

namespace {

template <class... Holders>
engine::Object& CreateWith(std::string name) {
  // The fold below adds the holders from left to right, in the order of the list.
  engine::Object& object = engine::Object::Create(std::move(name));
  (object.Add<Holders>(), ...);
  return object;
}

}  // namespace

engine::Object& AddSettingsHolders() {
  return CreateWith<RuleConfigHolder, ForbiddenConfigHolder, AIConfigHolder, EnemyConfigHolder, TimeHolder,
                    SupportConfigHolder, SituationConfigHolder, StatusConfigHolder, SyukeiConfigHolder,
                    BackEffectConfigHolder, ResultConfigHolder>("SettingsHolders");
}

Rule CurrentRule() {
  const auto forbidden = ForbiddenConfigHolder::Instance();
  return {RuleConfigHolder::Instance()->Rule(), forbidden->Black(), forbidden->White()};
}

RuleType RuleConfigHolder::Rule() const {
  if (SceneFlags::StageMode) return RuleType::Tessik;
  const RuleType stored{SaveData::Rule()};
  // Any number that is neither Tessik nor Renju counts as Custom.
  return stored == RuleType::Tessik || stored == RuleType::Renju ? stored : RuleType::Custom;
}

void ForbiddenConfigHolder::OnCreate() {
  // A component that is not kept as the instance reads no flags.
  if (KeepInstanceOrRemoveComponent()) ReadFlags();
}

void ForbiddenConfigHolder::Set(const StoredInt& flag, int forbidden) {
  flag.Set(forbidden);
  // black_ and white_ are copies, so a flag written past this method would leave them stale.
  ReadFlags();
}

void ForbiddenConfigHolder::ReadFlags() {
  black_ = {SaveData::B_DoubleThree() != 0, SaveData::B_DoubleFour() != 0, SaveData::B_Long() != 0};
  white_ = {SaveData::W_DoubleThree() != 0, SaveData::W_DoubleFour() != 0, SaveData::W_Long() != 0};
}

int AIConfigHolder::GetAITurn() const {
  const AITurn stored{SaveData::Teban()};
  const bool exists = stored >= AITurn::Black && stored <= AITurn::Random;
  // White is the answer both in a puzzle and for a stored number outside Black to Random.
  return static_cast<int>(exists && !SceneFlags::StageMode ? stored : AITurn::White);
}

void AIConfigHolder::SetComputeLevel(int computeLevel) {
  if (computeLevel >= minComputeLevel && computeLevel <= maxComputeLevel) SaveData::CPULevel.Set(computeLevel);
}

int AIConfigHolder::GetComputeLevel() const {
  return SceneFlags::StageMode ? maxComputeLevel : std::clamp(SaveData::CPULevel(), minComputeLevel, maxComputeLevel);
}

void TimeHolder::SetTimeLimit(int timeLimit) {
  if (timeLimit >= MinTimeLimit && timeLimit <= maxTimeLimit) SaveData::WaitTime.Set(timeLimit);
}

// Corrects only the result; the store keeps its number.
int TimeHolder::GetTimeLimit() const { return std::max(MinTimeLimit, std::min(SaveData::WaitTime(), maxTimeLimit)); }
