/*
 * Gathers what the server is told about a play and hands it to the senders. ResultDataSend and
 * StageResultSend describe a finished game and a finished puzzle. BackTitleSendData and
 * BackFinishButton both start from EventOf, add what is particular to their way of leaving, and
 * pass the event to SendInsertPlayEvent, which flattens it into a row of integers. The functions
 * read the running scene's managers and the saved settings, so they must be called while that
 * scene still exists.
 */
#include "screens/play/records/game_reports.h"

#include "framework/android/utility.h"
#include "framework/base/debug.h"
#include "online/senders/senders.h"
#include "online/service/service.h"
#include "screens/play/board/board_manager.h"
#include "screens/play/board/openings.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "screens/play/flow/take_back.h"
#include "screens/play/hints/hint_shop.h"
#include "screens/play/hud/result_screen.h"

namespace GameReports {
namespace {

// Empty unless the custom rule is chosen. Otherwise six settings joined by underscores, the three
// for black before the three for white.
std::string CustomFlags() {
  if (SaveData::Rule() != static_cast<int>(RuleType::Custom)) return "";
  return fmt::format("{}_{}_{}_{}_{}_{}", SaveData::B_DoubleThree(), SaveData::B_DoubleFour(), SaveData::B_Long(),
                     SaveData::W_DoubleThree(), SaveData::W_DoubleFour(), SaveData::W_Long());
}

int ResultValue(GameResult result) {
  constexpr int Lost = 0, Won = 1, Drawn = 2;
  // A draw is tested first, because HasLost only tells whether the computer lost, and a draw would
  // otherwise be reported as Lost.
  return result == GameResult::Draw ? Drawn : AIManager::Instance()->HasLost(result) ? Won : Lost;
}

// Marks one choice in a row of flags. An index outside the array is ignored and leaves the flags
// as they were: with 4 flags, 3 marks the last, while 4 and -1 mark none.
template <size_t Count>
void Tick(std::array<int, Count>& flags, int index) {
  if (index >= 0 && index < std::ssize(flags)) flags[index] = 1;
}

// What both play events hold.
PlayEventMpo EventOf(const GameManager& game) {
  PlayEventMpo event{.generate_id = Utility::GenerateId(),
                     .tap_hint = game.hintShop->HintCount(),
                     .tap_undo = game.takeBack->MattaCount()};
  // The condition picks one of the event's own arrays by reference, so the tick for the rule lands
  // in the event itself and the other array stays as it was.
  Tick(EnemyConfigHolder::Instance()->PlayWithPlayer() ? event.tap_start_player : event.tap_start_cpu,
       SaveData::Rule());
  Tick(event.tap_start_CPUlevel, SaveData::CPULevel());
  return event;
}

}  // namespace

void ResultDataSend(const GameManager& game) {
  // Puzzles have their own report in StageResultSend, so they are left out here.
  if (GameManager::StageMode || GameManager::AfterMode || GameManager::DataNotSend) return;
  const BoardManager& boardManager = *BoardManager::Instance();
  ZV::PlayData::PlayDataManager::Send({.generate_id = Utility::GenerateId(),
                                       .ai_level = SaveData::CPULevel(),
                                       .rule_type = SaveData::Rule(),
                                       .rule_custom = CustomFlags(),
                                       .teban = SaveData::Teban(),
                                       .wait_time = SaveData::WaitTime(),
                                       .shukei = boardManager.jukei - Openings::FirstKey,
                                       .result = ResultValue(game.result),
                                       .move_count = boardManager.GetMoveCount(),
                                       .play_time = static_cast<int>(game.playTime),
                                       .hint = game.hintShop->HintCount(),
                                       .matta = game.takeBack->MattaCount(),
                                       .app_ver = Utility::VersionCode()});
}

// The result here is 0 for a cleared puzzle and 1 for a failed one, unlike ResultValue, where 1 is
// a win. The number sent is the current StageNumber, so this must run before StageModeNextButton
// raises it.
void StageResultSend(const GameManager& game, bool clear) {
  if (GameManager::DataNotSend) return;
  // The server keeps the difficulty under the name move_count.
  ZV::PlayDataStage::PlayDataStageManager::Send({.generate_id = Utility::GenerateId(),
                                                 .move_count = static_cast<int>(SceneFlags::NowDifficulty),
                                                 .stage_number = GameManager::StageNumber,
                                                 .result = clear ? 0 : 1,
                                                 .play_time = static_cast<int>(game.playTime),
                                                 .app_ver = Utility::VersionCode()});
}

void BackTitleSendData(const GameManager& game) {
  PlayEventMpo event = EventOf(game);
  event.lose_time = game.resultDescription == GameResultDescription::TimeOver;
  // A finalResult of 0 is a win and 1 a loss; with another value both fields are 0. The loss on
  // time above is judged separately, from the result's description.
  event.lose_normal = game.finalResult == 1;
  event.win_normal = game.finalResult == 0;
  event.tap_board = game.resultScreen->HasViewedBoard();
  event.save_kifu = game.savekifu;
  SendInsertPlayEvent(event);
}

// Reports a resignation. The fields for winning and losing are not filled in here and keep their
// initial values.
void BackFinishButton(const GameManager& game) {
  PlayEventMpo event = EventOf(game);
  event.tap_resign = 1;
  SendInsertPlayEvent(event);
}

void SendInsertPlayEvent(const PlayEventMpo& m) {
  // Eight of these are the single values appended last, which leaves 15 for the three arrays. If
  // an array grows, this number has to grow too, or the copying runs past the end.
  constexpr int WireFieldCount = 23;
  Debug::Log("Sending the play event.");
  Zolv::WebService::Service::Ints<WireFieldCount> ints;
  auto next = ints.values.begin();
  // Each call writes where the last one stopped, so the order of the calls is the order of the
  // fields on the wire and must not change.
  const auto append = [&](const auto& values) { next = std::ranges::copy(values, next).out; };
  append(m.tap_start_cpu);
  append(m.tap_start_player);
  append(m.tap_start_CPUlevel);
  append(std::array{m.tap_hint, m.tap_undo, m.tap_resign, m.lose_time, m.lose_normal, m.win_normal, m.tap_board,
                    m.save_kifu});
  Zolv::WebService::Service::InsertPlayEvent(m.generate_id, ints);
}

}  // namespace GameReports
