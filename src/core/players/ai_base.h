#pragma once

#include <atomic>
#include <limits>
#include <stop_token>
#include <thread>
#include <vector>

#include "core/board/cells.h"
#include "core/players/random.h"

// A move and how good it is. A search's values are Black's: the larger, the better for Black.
struct ValuedMove {
  IntVector2 move;
  int value = 0;

  bool operator==(const ValuedMove&) const = default;
};

// A computer player. Ask it with ComputeMove, poll IsThinking, then read GetDeterminedMove.
//
// It thinks on a thread of its own, over its own copy of the position, and may be destroyed at any time. While it
// thinks, its owner may only poll, use the progress flags, tell it the time, stop it or ask it anew.
class AIBase {
 public:
  static constexpr int Inf = 1'000'000'000;

  // `random` picks the second and third stone of a game, on the caller's thread.
  explicit AIBase(RandomRange random = SeededRandom());

  // Every subclass calls FinishThinking in its own destructor: by the time this one runs, what the search
  // works with is gone.
  virtual ~AIBase() = default;

  // Starts deciding on a move for `color`, and drops any decision still under way. The first three stones of a
  // game are decided before this returns.
  void ComputeMove(const Cells& cells, CellState color);

  // The same decision, made on the caller's thread.
  IntVector2 Decide(const Cells& cells, CellState color);

  // Once this is false, the results are the caller's to read.
  bool IsThinking() const { return isThinking_.load(std::memory_order_acquire); }

  // Stops the search and waits the moment that takes.
  void FinishThinking();

  // A search that had no time to find anything leaves the previous move here.
  IntVector2 GetDeterminedMove() const { return determinedMove_; }

  // The moves that were in turn the best so far, best first. Only an alpha-beta search lists any.
  const std::vector<ValuedMove>& ValuesForHint() const { return valuesForHint_; }

  // The mover's clock. A search gives up when one second is left; until told, it has all the time it wants.
  void SetSecondsLeft(int seconds) { secondsLeft_.store(seconds, std::memory_order_relaxed); }

  // Progress, for the thinking gauge: the search has begun, it has a first result, the move is about to be played.
  bool isFirstStepEnded() const { return firstStep_; }
  bool isSecondStepEnded() const { return secondStep_; }
  bool isThirdStepEnded() const { return thirdStep_; }
  void SetThirdStep(bool isEnd) { thirdStep_ = isEnd; }

 protected:
  // Decides from the fourth stone on, and leaves the move in determinedMove_.
  virtual void run(const Cells& cells, CellState color) = 0;

  const std::stop_token& StopToken() const { return stop_; }
  bool IsOutOfTime() const { return secondsLeft_.load(std::memory_order_relaxed) <= 1 || stop_.stop_requested(); }
  void EndSecondStep() { secondStep_.store(true, std::memory_order_relaxed); }

  IntVector2 determinedMove_;
  std::vector<ValuedMove> valuesForHint_;

 private:
  // Begins a decision, and completes it if it is one of the opening's.
  bool DecideOpening(const Cells& cells);

  IntVector2 DetermineFirstMove();
  IntVector2 DetermineSecondMove();
  IntVector2 DetermineThirdMove(const Cells& cells);

  RandomRange random_;
  std::atomic<int> secondsLeft_ = std::numeric_limits<int>::max();
  std::atomic<bool> isThinking_ = false;
  std::atomic<bool> firstStep_ = false;
  std::atomic<bool> secondStep_ = false;
  std::atomic<bool> thirdStep_ = false;
  std::stop_token stop_;
  std::jthread worker_;
};
