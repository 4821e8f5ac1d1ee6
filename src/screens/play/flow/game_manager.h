#pragma once

#include <vector>

#include "core/board/int_vector2.h"
#include "core/rules/rule.h"
#include "framework/base/singleton_manager.h"
#include "screens/play/board/move_status.h"
#include "screens/play/flow/game_result.h"
#include "screens/play/records/ability_scores.h"
#include "state/scene_flags.h"

class HintShop;
class OpeningPanel;
class PlayHud;
class RateDialog;
class ResultScreen;
class StageJudge;
class TakeBack;

// Runs one game, from its start to leaving the scene, and holds what the whole scene shares: whose turn it is, whether
// the game runs, and how it ended. A new game is always a new scene.
class GameManager : public SingletonManager<GameManager> {
 public:
  using Result = GameResult;
  using ResultDescription = GameResultDescription;

  static inline bool& DataNotSend = SceneFlags::DataNotSend;
  static inline bool& DebugMode = SceneFlags::DebugMode;
  static inline bool& StageMode = SceneFlags::StageMode;
  static inline int& StageNumber = SceneFlags::StageNumber;
  static inline bool& AfterMode = SceneFlags::AfterMode;
  static inline bool& KifuMode = SceneFlags::KifuMode;

  engine::Ref<PlayHud> hud;
  engine::Ref<OpeningPanel> openingPanel;
  engine::Ref<ResultScreen> resultScreen;
  engine::Ref<TakeBack> takeBack;
  engine::Ref<HintShop> hintShop;
  engine::Ref<StageJudge> stageJudge;  // In a puzzle only.
  engine::Ref<RateDialog> rateDialog;
  float moveEffectInterval = 0.3f;

  bool isBlackTurn = true;
  bool isRenjuRule = false;
  RuleType ruleType = RuleType::Tessik;
  // False from the moment the game is decided. After a five, `result` follows a little later.
  bool running = false;
  Result result = Result::None;
  ResultDescription resultDescription = ResultDescription::None;
  // 1 after a loss or a draw against the computer; 0 after a win, and between two people.
  int finalResult = 0;

  float playTime = 0;     // Seconds since the scene started.
  bool tapFlg = false;    // The pointer is held down.
  bool savekifu = false;  // The game has been saved.
  AbilityScores abilities;

  // Shows, records and reports the result. A game is decided once.
  void GameOver(Result outcome, ResultDescription description);
  // The person gives up: between two people, the one to move.
  void Resign();

  // The two ways out. The second leads to the next level after a win, and otherwise to a rematch.
  void TitleBackButton();
  void PlayMoreButton();

  void ShowJukei(int jukei);
  // Shows what a stone has earned, one label after the other.
  engine::Routine EffectMove(std::vector<MoveStatus> moveStatuses, IntVector2 pos, int comboCount);
  static engine::Routine PauseTimeManagerForSeconds(float waitTime);

  static void ClearAllSaveData();

  Result GetResult() const { return result; }
  ResultDescription GetResultDescription() const { return resultDescription; }
  bool IsRunning() const { return running; }
  void SetRunning(bool isRunning) { running = isRunning; }
  bool TapFlg() const { return tapFlg; }
  static bool GetStagemode() { return StageMode; }

 protected:
  void OnCreate() override {}
  void OnStart() override { GameStart(); }
  void OnFrame() override;

 private:
  void GameStart();
  void ShowResult() const;
  // Puzzles, continued games and games with a take-back stay out of the statistics.
  bool IsRecorded() const;
  bool HasEarnedNextLevel() const;

  bool isSetEffectEnded_ = true;
};
