/*
 * Looks for flaws in a puzzle and reduces it to a fingerprint shared by its shifted, turned and
 * mirrored copies. FindFlaw checks the stones against the limits, plays the stored answer through
 * one Trial, and searches for a shorter win with a fresh one. In a Trial, Black's moves are judged
 * by the chains they make, and StageAI answers for White.
 */
#include "core/puzzles/puzzle_checks.h"

#include <algorithm>

#include "core/players/stage_ai.h"
#include "core/search/search_board.h"

namespace {

constexpr int FewestStonesASide = 4;
constexpr int MostStonesASide = 9;

enum class Outcome { Cleared, Failed, GoesOn };

// A puzzle in play, judged as the play screen judges it.
class Trial {
 public:
  // With 8 stones and an answer of 5 moves lastPly_ is 13, so after Black's first move Reply finds
  // 13 - 9 = 4 turns left.
  explicit Trial(const Puzzle& puzzle)
      : board_(puzzle.Position()),
        lastPly_(board_.Position().GetMoveCount() + static_cast<int>(puzzle.answer.size())) {}

  // Plays the answer to its end or its first flaw.
  PuzzleFlaw Follow(const std::vector<IntVector2>& answer) {
    // Black's moves have the even indices. An answer of even length, or an empty one, has no
    // closing Black move and so leaves the loop as a WrongAnswer.
    for (std::size_t ply = 0; ply < answer.size(); ply += 2) {
      const bool isLast = ply + 1 == answer.size();
      // Only the last move may clear the puzzle; an earlier clear is a flaw too.
      if (JudgeBlack(answer[ply]) != (isLast ? Outcome::Cleared : Outcome::GoesOn)) return PuzzleFlaw::WrongAnswer;
      board_.Move(answer[ply], CellState::Black);
      if (std::ranges::any_of(AllPoints, [&](IntVector2 point) { return WinsForWhite(point); })) {
        return PuzzleFlaw::WhiteHasFive;
      }
      if (isLast) return PuzzleFlaw::None;
      if (Reply() != answer[ply + 1]) break;
      board_.Move(answer[ply + 1], CellState::White);
    }
    return PuzzleFlaw::WrongAnswer;
  }

  bool CanClearWithin(int plies) {
    if (plies < 1) return false;
    return std::ranges::any_of(AllPoints, [&](IntVector2 move) {
      const Outcome outcome = JudgeBlack(move);
      // A threat and its reply use up two plies.
      return outcome == Outcome::Cleared || (outcome == Outcome::GoesOn && CanClearAfter(move, plies - 2));
    });
  }

 private:
  bool IsEmpty(IntVector2 point) const { return IsOnBoard(point) && board_.Position()[point] == CellState::None; }

  bool WinsForWhite(IntVector2 point) {
    return IsEmpty(point) && board_.CountsAt(point, CellState::White).Has(ChainPattern::Five);
  }

  Outcome JudgeBlack(IntVector2 move) {
    if (!IsEmpty(move)) return Outcome::Failed;
    const ChainCounts counts = board_.CountsAt(move, CellState::Black);
    if (counts.Has(ChainPattern::Five) || CheckmateExplorer::IsWonState(counts)) return Outcome::Cleared;
    return CheckmateExplorer::IsThreatMove(counts) ? Outcome::GoesOn : Outcome::Failed;
  }

  IntVector2 Reply() {
    const int restTurns = lastPly_ - board_.Position().GetMoveCount();
    defender_.SetDepthMax(restTurns + 1);
    // IsWithinLimits has ensured at least 8 stones, so Decide goes on to the solver and not to an
    // opening move.
    return defender_.Decide(board_.Position(), CellState::White);
  }

  // Whether Black, having played the threat and been answered, can clear the puzzle within `plies` more.
  bool CanClearAfter(IntVector2 threat, int plies) {
    if (plies < 1) return false;
    bool canClear = false;
    board_.Move(threat, CellState::Black);
    // IsEmpty also turns down NoMove, which lies off the board. The reply is judged with the
    // threat in place.
    if (const IntVector2 reply = Reply(); IsEmpty(reply) && !WinsForWhite(reply)) {
      board_.Move(reply, CellState::White);
      canClear = CanClearWithin(plies);
      board_.Undo();
    }
    // The board must be back as it was, since CanClearWithin goes on to try other moves on it.
    board_.Undo();
    return canClear;
  }

  SearchBoard board_;
  int lastPly_;  // as a count of stones
  StageAI defender_;
};

bool IsWithinLimits(const Puzzle& puzzle) {
  const std::vector<IntVector2> stones = puzzle.LayOut();
  // Stones must keep off the outermost lines, so both coordinates run from 1 to 13.
  const auto isInside = [](IntVector2 p) { return std::min(p.x, p.y) > 0 && std::max(p.x, p.y) < BoardSize - 1; };
  const auto aSide = std::ssize(stones) / 2;
  return aSide >= FewestStonesASide && aSide <= MostStonesASide && std::ranges::all_of(stones, isInside);
}

// Black's stones in order and then White's, measured from the first.
PuzzleFingerprint Normalized(const std::vector<IntVector2>& inTurn) {
  PuzzleFingerprint print;
  for (std::size_t first = 0; first < Colors.size(); ++first) {
    const auto start = std::ssize(print);
    for (std::size_t i = first; i < inTurn.size(); i += 2) print.push_back(inTurn[i]);
    // Sorting each colour by itself makes the order of the stones irrelevant without mixing the
    // colours.
    std::sort(print.begin() + start, print.end());
  }
  const IntVector2 origin = print.empty() ? IntVector2{} : print.front();
  for (IntVector2& point : print) point = point - origin;
  return print;
}

}  // namespace

PuzzleFlaw FindFlaw(const Puzzle& puzzle) {
  if (!IsWithinLimits(puzzle)) return PuzzleFlaw::OutsideLimits;
  if (const PuzzleFlaw flaw = Trial(puzzle).Follow(puzzle.answer); flaw != PuzzleFlaw::None) return flaw;
  // For an answer of 5 plies this asks for a win within 4, which means by Black's second move.
  const bool hasShorterWin = Trial(puzzle).CanClearWithin(static_cast<int>(puzzle.answer.size()) - 1);
  return hasShorterWin ? PuzzleFlaw::ShorterWin : PuzzleFlaw::None;
}

PuzzleFingerprint Fingerprint(const Puzzle& puzzle) {
  std::vector<IntVector2> stones = puzzle.LayOut();
  PuzzleFingerprint least = Normalized(stones);

  // Mirroring in a diagonal and in an axis by turns passes through all eight symmetries of the square.
  constexpr int Symmetries = 8;
  for (int step = 1; step < Symmetries; ++step) {
    // The steps build on one another. Negative coordinates do no harm, because Normalized measures
    // from the first stone.
    for (IntVector2& p : stones) p = step % 2 == 1 ? IntVector2{p.y, p.x} : IntVector2{-p.x, p.y};
    least = std::min(least, Normalized(stones));
  }
  return least;
}
