/*
 * Carries one game from its setup to the scene change that ends it. GameStart reads the side to
 * move and the rule, starts the clock and sets running, which GameOver and Resign clear. GameOver
 * settles result and finalResult first, because the picture, the button's offer and the statistics
 * are worked out from them. In a puzzle it hands the outcome to the stage judge instead and leaves
 * both untouched.
 */
#include "screens/play/flow/game_manager.h"

#include "ads/ad_show_manager.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "framework/base/debug.h"
#include "online/measurement/firebase_manager.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/take_back.h"
#include "screens/play/flow/time_manager.h"
#include "screens/play/hud/opening_panel.h"
#include "screens/play/hud/play_hud.h"
#include "screens/play/hud/result_screen.h"
#include "screens/play/puzzle/stage_judge.h"
#include "screens/play/records/game_record_holder.h"
#include "screens/play/records/game_reports.h"
#include "screens/prompts/rate_dialog.h"
#include "state/settings_holders.h"
#include "ui/transition/scene_changer_t.h"

using engine::Routine;

namespace {

bool IsBetweenPeople() { return EnemyConfigHolder::Instance()->PlayWithPlayer(); }
int Level() { return AIConfigHolder::Instance()->GetComputeLevel(); }

}  // namespace

void GameManager::GameStart() {
  // A continued game has its stones on the board by now.
  isBlackTurn = BoardManager::Instance()->cells.SideToMove() == CellState::Black;
  isRenjuRule = RuleConfigHolder::Instance()->IsRenju();
  ruleType = RuleConfigHolder::Instance()->Rule();
  TimeManager::Instance()->Reset();
  TimeManager::Instance()->Resume();
  running = true;
  if (StageMode) return;
  hud->ShowPlayers();
  SaveData::TotleBattle.Add(1);
}

void GameManager::OnFrame() {
  if (engine::Input::PointerDown()) tapFlg = true;
  if (engine::Input::PointerUp()) tapFlg = false;
  playTime += engine::Time::Delta();
}

void GameManager::GameOver(Result outcome, ResultDescription description) {
  // Resign sets result too, so a GameOver that comes after it shows and records nothing.
  if (result != Result::None) return;
  running = false;
  // A puzzle counts as cleared unless White wins, so a draw clears it as well.
  if (StageMode) return stageJudge->EndByGame(/*clear=*/outcome != Result::WhiteWin);

  result = outcome;
  resultDescription = description;
  // With the computer as Black, WhiteWin gives 0, while BlackWin and Draw give 1: WinOf never
  // yields Draw, so a draw is no loss for the computer.
  finalResult = IsBetweenPeople() || AIManager::Instance()->HasLost(result) ? 0 : 1;
  TimeManager::Instance()->Pause();
  ShowResult();
  rateDialog->RateCheck(finalResult);

  // Storing the abilities comes last, because it flushes the store.
  if (!AfterMode && finalResult == 0) SaveData::TotleWin.Add(1);
  if (IsRecorded()) {
    GameRecordHolder::Instance()->InputRecord(result);
    abilities.StatusConfirm(/*won=*/finalResult == 0, /*againstComputer=*/!IsBetweenPeople());
  }
  AdShowManager::ShowInterstitial();
  GameReports::ResultDataSend(*this);
}

void GameManager::ShowResult() const {
  using Picture = ResultScreen::Picture;
  using PlayMore = ResultScreen::PlayMore;
  const Picture picture = finalResult == 0 ? Picture::Win : result == Result::Draw ? Picture::Draw : Picture::Lose;
  const PlayMore playMore = AfterMode              ? PlayMore::NewMatch
                            : HasEarnedNextLevel() ? PlayMore::NextLevel
                                                   : PlayMore::Rematch;
  // Levels count from 0 but are shown from 1: at Level() 2 the next is 3, shown as 4. The min
  // keeps the highest level from naming one beyond it.
  const int nextLevelAsShown = std::min(Level() + 1, AIConfigHolder::maxComputeLevel) + 1;
  resultScreen->SetOutcome(picture, playMore, nextLevelAsShown);
  resultScreen->SetResultState(true);
  BoardManager::Instance()->ShowMoveOrder();
}

bool GameManager::IsRecorded() const { return !StageMode && !AfterMode && !takeBack->IsUsed(); }

bool GameManager::HasEarnedNextLevel() const {
  return finalResult == 0 && !IsBetweenPeople() && Level() < AIConfigHolder::maxComputeLevel;
}

void GameManager::Resign() {
  if (!running) return;
  running = false;
  // Between two people, Black to move makes !isBlackTurn false and so gives WhiteWin. Against the
  // computer the win goes to its colour, whoever is to move.
  result = WinOf(IsBetweenPeople() ? !isBlackTurn : AIManager::Instance()->isBlack);
  if (IsRecorded()) GameRecordHolder::Instance()->InputRecord(result);
}

void GameManager::TitleBackButton() {
  GameReports::BackFinishButton(*this);
  SceneChangerT::SceneChangeStart(StageMode ? "StageSelect" : "Title");
}

void GameManager::PlayMoreButton() {
  GameReports::BackTitleSendData(*this);
  if (AfterMode) {
    // Both flags are static and outlive the scene. With AfterMode left set, IsRecorded would keep
    // the next match out of the statistics.
    AfterMode = KifuMode = false;
    return SceneChangerT::SceneChangeStart("PlayConfig");
  }
  if (HasEarnedNextLevel()) {
    FirebaseManager::Analytics::SendEvent("tap_next_level", /*adjust=*/true);
    AIConfigHolder::Instance()->SetComputeLevel(Level() + 1);
  }
  SceneChangerT::SceneChangeStart("Play");
}

void GameManager::ShowJukei(int jukei) {
  openingPanel->Show(jukei);
  abilities.TallyOpening(jukei);
}

// Takes its arguments by value, because the coroutine runs on over later frames, when the caller's
// own variables may be gone. Labels are taken from the back, so the last element shows first, and
// the combo follows once the list is empty.
Routine GameManager::EffectMove(std::vector<MoveStatus> moveStatuses, IntVector2 pos, int comboCount) {
  if (!isSetEffectEnded_) co_await engine::NextFrame();
  for (; !moveStatuses.empty(); moveStatuses.pop_back()) {
    isSetEffectEnded_ = false;
    BoardManager::Instance()->SetMoveStatus(moveStatuses.back(), pos);
    co_await engine::Seconds(moveEffectInterval);
  }
  isSetEffectEnded_ = true;
  BoardManager::Instance()->SetCombo(pos, comboCount);
}

Routine GameManager::PauseTimeManagerForSeconds(float waitTime) {
  TimeManager::Instance()->Pause();
  co_await engine::Seconds(waitTime);
  TimeManager::Instance()->Resume();
}

void GameManager::ClearAllSaveData() {
  platform::GetStore().DeleteAll();
  Debug::Log("All saved data has been erased.");
}
