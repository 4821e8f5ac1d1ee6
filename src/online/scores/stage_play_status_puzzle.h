#pragma once

#include "online/scores/stage_play_status.h"

namespace Zolv::WebService {

// Reports a puzzle stage in two requests: the stage-play record, then the history record.
class StagePlayStatusPuzzle : public StagePlayStatus {
 public:
  struct PuzzleResult {
    OptionalInt score;
    OptionalInt achievement;  // 1 to 3.
    OptionalInt usableMove;
    OptionalInt usedMove;
    OptionalInt retry;
  };

  void Finish(StageResultType resultType, const PuzzleResult& puzzle, const JsonCallbacks& callbacks = {});
  // Takes a PuzzleResult's values in "int03" to "int07". Everything up to "int16" is then rewritten for the server.
  void Finish(StageResultType resultType, const History& history, const JsonCallbacks& callbacks) override;

 protected:
  static History ToHistory(const PuzzleResult& puzzle);

  void FinishExecute(StageResultType resultType, const History& history, const JsonCallbacks& callbacks) override;
};

// A puzzle of lines to clear. Its own values go into fields that the puzzle's report rewrites, so none is sent.
class StagePlayStatusPuzzleLine : public StagePlayStatusPuzzle {
 public:
  struct LineResult {
    OptionalInt clearScore;
    OptionalInt clearTime;
    OptionalInt clearPanel;
    OptionalInt getClearPanel;
    OptionalInt clearBlock;
    OptionalInt getClearBlock;
    OptionalInt clearPairBlock;
    OptionalInt getClearPairBlock;
  };

  using StagePlayStatusPuzzle::Finish;
  virtual void Finish(StageResultType resultType, const PuzzleResult& puzzle, const LineResult& line,
                      const JsonCallbacks& callbacks);
};

}  // namespace Zolv::WebService
