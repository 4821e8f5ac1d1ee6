#pragma once

#include "core/rules/rule.h"
#include "framework/base/singleton_manager.h"
#include "state/save_data.h"

// The player's settings as the current game sees them: a puzzle has a rule and an opponent of its own, whatever is
// stored, and a stored number out of bounds reads as one within them. No setter flushes.

// Adds an object with all eleven holders to the scene.
engine::Object& AddSettingsHolders();

// The rule of the current game, for the board and the computer players.
Rule CurrentRule();

// The first holder of a kind lives for the whole process, and later copies remove themselves.
template <class T>
class SettingsHolder : public SingletonManager<T> {
 protected:
  void OnCreate() override { this->KeepInstanceOrRemoveComponent(); }
};

class RuleConfigHolder : public SettingsHolder<RuleConfigHolder> {
 public:
  using RuleType = ::RuleType;

  void SetRule(int ruleType) { SaveData::Rule.Set(ruleType); }
  RuleType Rule() const;
  bool IsRenju() const { return Rule() == RuleType::Renju; }
};

// What the Custom rule forbids, whether or not it is the rule in force.
class ForbiddenConfigHolder : public SettingsHolder<ForbiddenConfigHolder> {
 public:
  void SetB_DoubleThree(int forbidden) { Set(SaveData::B_DoubleThree, forbidden); }
  void SetB_DoubleFour(int forbidden) { Set(SaveData::B_DoubleFour, forbidden); }
  void SetB_Long(int forbidden) { Set(SaveData::B_Long, forbidden); }
  void SetW_DoubleThree(int forbidden) { Set(SaveData::W_DoubleThree, forbidden); }
  void SetW_DoubleFour(int forbidden) { Set(SaveData::W_DoubleFour, forbidden); }
  void SetW_Long(int forbidden) { Set(SaveData::W_Long, forbidden); }

  bool B_DoubleThree() const { return black_.doubleThree; }
  bool B_DoubleFour() const { return black_.doubleFour; }
  bool B_Long() const { return black_.overline; }
  bool W_DoubleThree() const { return white_.doubleThree; }
  bool W_DoubleFour() const { return white_.doubleFour; }
  bool W_Long() const { return white_.overline; }

  Prohibitions Black() const { return black_; }
  Prohibitions White() const { return white_; }

 protected:
  void OnCreate() override;

 private:
  void Set(const StoredInt& flag, int forbidden);
  void ReadFlags();

  Prohibitions black_;
  Prohibitions white_;
};

class AIConfigHolder : public SettingsHolder<AIConfigHolder> {
 public:
  // The colour that the computer plays.
  enum class AITurn { Black, White, Random };

  // The player sees the levels counted from 1.
  static constexpr int minComputeLevel = 0;
  static constexpr int maxComputeLevel = 8;
  static constexpr int numComputeLevel = maxComputeLevel + 1;

  void SetAITurn(int aiTurn) { SaveData::Teban.Set(aiTurn); }
  // An AITurn's value.
  int GetAITurn() const;
  AITurn Turn() const { return AITurn{GetAITurn()}; }

  // A level that does not exist is ignored.
  void SetComputeLevel(int computeLevel);
  int GetComputeLevel() const;

  int GetNumComputeLevel() const { return numComputeLevel; }
  int GetMaxComputeLevel() const { return maxComputeLevel; }
};

class EnemyConfigHolder : public SettingsHolder<EnemyConfigHolder> {
 public:
  void SetPlayWithPlayer(int playWithPlayer) { SaveData::Player.Set(playWithPlayer); }
  // Whether two people share the device.
  bool PlayWithPlayer() const { return !SceneFlags::StageMode && SaveData::Player() == 1; }
};

// The seconds allowed for a move.
class TimeHolder : public SettingsHolder<TimeHolder> {
 public:
  static constexpr int MinTimeLimit = 3;
  int maxTimeLimit = 600;

  // A limit out of bounds is ignored.
  void SetTimeLimit(int timeLimit);
  int GetTimeLimit() const;
};

// The six display switches. In spite of their names, the queries are true, and the value 1, for what is HIDDEN.

// The danger marks of a move's preview.
class SupportConfigHolder : public SettingsHolder<SupportConfigHolder> {
 public:
  void SetIsSupportShow(int hidden) { SaveData::SupportShow.Set(hidden); }
  bool IsSupportShow() const { return SaveData::SupportShow() == 1; }
};

// The bar that shows who is ahead.
class SituationConfigHolder : public SettingsHolder<SituationConfigHolder> {
 public:
  void SetIsSituationShow(int hidden) { SaveData::SituationShow.Set(hidden); }
  bool IsSituationShow() const { return SaveData::SituationShow() == 1; }
};

// The labels that a good move earns.
class StatusConfigHolder : public SettingsHolder<StatusConfigHolder> {
 public:
  void SetIsStatusShow(int hidden) { SaveData::StatusShow.Set(hidden); }
  bool IsStatusShow() const { return SaveData::StatusShow() == 1; }
};

// The panel that names the opening.
class SyukeiConfigHolder : public SettingsHolder<SyukeiConfigHolder> {
 public:
  void SetIsSyukeiShow(int hidden) { SaveData::SyukeiShow.Set(hidden); }
  bool IsSyukeiShow() const { return SaveData::SyukeiShow() == 1; }
};

class BackEffectConfigHolder : public SettingsHolder<BackEffectConfigHolder> {
 public:
  void SetIsBackEffectShow(int hidden) { SaveData::BackEffectShow.Set(hidden); }
  bool IsBackEffectShow() const { return SaveData::BackEffectShow() == 1; }
};

class ResultConfigHolder : public SettingsHolder<ResultConfigHolder> {
 public:
  void SetIsResultShow(int hidden) { SaveData::ResultShow.Set(hidden); }
  bool IsResultShow() const { return SaveData::ResultShow() == 1; }
};
