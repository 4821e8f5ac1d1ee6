/*
 * Rearranges a puzzle's result into the numbered fields of the history record and leaves the
 * sending to the base class. The overloads of Finish form a chain: a PuzzleResult, with or without
 * a LineResult, is packed into a History, which the override for History then spreads over fields
 * 3 to 16. The base class passes that rewritten record to FinishExecute, which therefore has to
 * read the sent positions, not the given ones.
 */
#include "online/scores/stage_play_status_puzzle.h"

namespace Zolv::WebService {
namespace {

// Where each run of values begins among the history's numbers: as they are handed in, and as they are sent.
constexpr int GivenPuzzle = 3, GivenLine = 8;
constexpr int SentOutcome = 3, SentTimes = 6, SentScore = 10, SentAchievement = 11, SentMoves = 14;

void Put(StagePlayStatus::History& history, int first, std::initializer_list<OptionalInt> values) {
  for (const OptionalInt& value : values) history.ints[first++] = value;
}

}  // namespace

StagePlayStatus::History StagePlayStatusPuzzle::ToHistory(const PuzzleResult& puzzle) {
  History history;
  Put(history, GivenPuzzle, {puzzle.score, puzzle.achievement, puzzle.usableMove, puzzle.usedMove, puzzle.retry});
  return history;
}

void StagePlayStatusPuzzle::Finish(StageResultType resultType, const PuzzleResult& puzzle,
                                   const JsonCallbacks& callbacks) {
  Finish(resultType, ToHistory(puzzle), callbacks);
}

void StagePlayStatusPuzzle::Finish(StageResultType resultType, const History& history, const JsonCallbacks& callbacks) {
  // Reads from `history`, which stays untouched, because the two layouts overlap: the used moves
  // are handed in at 6, where the total seconds are sent.
  const auto given = [&](int offset) { return history.ints[GivenPuzzle + offset]; };
  const PuzzleResult puzzle{given(0), given(1), given(2), given(3), given(4)};
  const int success = resultType == StageResultType::Success;
  const int failure = resultType == StageResultType::Failure;
  const int interruption = resultType == StageResultType::Interruption;
  const int seconds = WholeSeconds();

  History sent = history;
  Put(sent, SentOutcome, {success, failure, interruption});
  // The total comes first, then the same seconds under the outcome that applies: a success after
  // 42 seconds gives 42, 42, 0, 0.
  Put(sent, SentTimes, {seconds, success * seconds, failure * seconds, interruption * seconds});
  Put(sent, SentScore, {puzzle.score});
  // One flag for each level: 2 becomes 0, 1, 0, and a missing achievement becomes three zeros.
  Put(sent, SentAchievement, {puzzle.achievement == 1, puzzle.achievement == 2, puzzle.achievement == 3});
  Put(sent, SentMoves, {puzzle.retry, puzzle.usableMove, puzzle.usedMove});
  // The qualified name is needed: a plain Finish would call this override again without end.
  StagePlayStatus::Finish(resultType, sent, callbacks);
}

void StagePlayStatusPuzzle::FinishExecute(StageResultType resultType, const History& history, const JsonCallbacks&) {
  const auto achieved = [&](int offset) { return history.ints[SentAchievement + offset]; };
  AddStageHistoryPlay(resultType, {achieved(0), achieved(1), achieved(2)}, {});
}

void StagePlayStatusPuzzleLine::Finish(StageResultType resultType, const PuzzleResult& puzzle, const LineResult& line,
                                       const JsonCallbacks& callbacks) {
  History history = ToHistory(puzzle);
  Put(history, GivenLine,
      {line.clearScore, line.clearTime, line.clearPanel, line.getClearPanel, line.clearBlock, line.getClearBlock,
       line.clearPairBlock, line.getClearPairBlock});
  Finish(resultType, history, callbacks);
}

}  // namespace Zolv::WebService
