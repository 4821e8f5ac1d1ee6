/*
 * Runs a puzzle from loading to verdict. StageModeInitialize allows as many plies as the stored
 * answer is long. After that each judged stone arrives through JudgeMove or EndByGame, and both
 * lead to StageModeResult, which counts it and, once the puzzle is decided, stops the game, stores
 * a success, fills the dialog and reports the result. stageResultFlg_ keeps a second verdict from
 * being given.
 */
#include "screens/play/puzzle/stage_judge.h"

#include <stdexcept>

#include "ads/ad_show_manager.h"
#include "core/search/checkmate_explorer.h"
#include "framework/base/debug.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "screens/play/hud/play_hud.h"
#include "screens/play/hud/result_screen.h"
#include "screens/play/records/game_reports.h"
#include "screens/stages/stage_data.h"
#include "ui/transition/scene_changer_t.h"

namespace {

bool HasNextStage() { return GameManager::StageNumber < StageData::STAGE_MAX(); }

}  // namespace

void StageJudge::StageModeInitialize() {
  const std::optional<Puzzle> puzzle = StageData::PuzzleOf(GameManager::StageNumber);
  if (!puzzle) throw std::runtime_error(fmt::format("there is no puzzle {}", GameManager::StageNumber));
  puzzle_ = *puzzle;
  stageRestTurn_ = static_cast<int>(puzzle_.answer.size());
  stageAnswerText->text = ComposeAnswer(puzzle_.answer);
  GameManager::Instance()->hud->ShowPuzzle(GameManager::StageNumber, stageRestTurn_);
  Debug::Log("Puzzle {} takes {} plies.", GameManager::StageNumber, stageRestTurn_);
}

void StageJudge::JudgeMove(Cells& cells, IntVector2 move, CellState color) {
  const bool isPersons = !AIManager::Instance()->IsAITurn();
  const bool clear = isPersons && CheckmateExplorer::IsWonState(cells, color, move);
  // With 0 left, the countdown in StageModeResult reaches -1, so a move without a threat fails at
  // once unless it cleared the puzzle. The computer's moves merely use up a ply.
  if (isPersons && !CheckmateExplorer::IsThreatMove(cells, color, move)) stageRestTurn_ = 0;
  StageModeResult(clear);
  Debug::Log(clear ? "True" : "False");
}

void StageJudge::EndByGame(bool clear) {
  stageRestTurn_ = 0;
  StageModeResult(clear);
}

void StageJudge::StageModeResult(bool clear) {
  if (stageResultFlg_) return;
  // The count drops before it is tested. With an answer of 3 plies, the first two stones leave 2
  // and 1 and play goes on; the third leaves 0 and decides.
  if (--stageRestTurn_ > 0 && !clear) return;
  stageResultFlg_ = true;
  GameManager& game = *GameManager::Instance();
  game.running = false;

  const int stage = GameManager::StageNumber;
  if (clear) {
    // Must come before BestScoreLoad below, so that the best time shown takes this game into
    // account.
    StoreClear();
    resultStageDialog->ShowCleared(stage, game.playTime, SaveData::BestScoreLoad(stage), HasNextStage());
  } else {
    resultStageDialog->ShowFailed(stage);
  }
  game.resultScreen->SetResultState(true);
  AdShowManager::ShowStageInterstitial();
  GameReports::StageResultSend(game, clear);
}

void StageJudge::StoreClear() {
  const int stage = GameManager::StageNumber;
  // A best time of 0 means none.
  const int seconds = std::max(1, static_cast<int>(GameManager::Instance()->playTime));
  const int best = SaveData::BestScoreLoad(stage);
  // With a best of 30, a time of 42 changes nothing and 25 replaces it. A game of 0.4 seconds is
  // stored as 1, as 0 would read as no record.
  if (best == 0 || seconds < best) SaveData::BestScoreRecord(stage, seconds);
  SaveData::SetStageClear(stage);
  FlushStore();
}

void StageJudge::StageAnswerUpdate(std::span<const IntVector2> procedure) {
  constexpr size_t PliesJustPlayed = 2;
  // The limit keeps subspan within its bounds: a procedure of one ply gives an empty rest.
  stageAnswerText->text = ComposeAnswer(procedure.subspan(std::min(PliesJustPlayed, procedure.size())));
}

void StageJudge::StageModeNextButton() {
  if (!HasNextStage()) return;
  // The number is static and outlives the scene; the new scene's StageModeInitialize reads it.
  ++GameManager::StageNumber;
  SceneChangerT::SceneChangeStart("Play");
}
