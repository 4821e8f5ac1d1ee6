#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/board/cells.h"
#include "core/board/direction.h"
#include "framework/base/singleton_manager.h"
#include "screens/play/board/board.h"
#include "screens/play/board/combo_streak.h"
#include "screens/play/flow/game_result.h"

// The one place where a stone is played, whoever plays it. It owns the position, enforces the opening and the
// forbidden moves, finds the win and the draw, hands the turn over, and takes stones back.
//
// Whatever it refuses changes nothing. It refuses everything once the game is decided.
class BoardManager : public SingletonManager<BoardManager> {
 public:
  using Direction = ::Direction;
  using Line = ::Line;
  using MoveStatus = ::MoveStatus;

  static constexpr int rowNumber = BoardSize;
  static constexpr int colNumber = BoardSize;

  // How the game stands for Black: 0 for the start, then a value for each entry of moveValueList.
  static inline std::vector<int> situValueList{0};

  engine::Ref<Board> board;
  float victoryWaitTime = 1.2f;  // From the deciding stone to the result.
  bool jukeiOffer = true;        // The third stone must make a named opening.
  bool isComboActive = true;

  Cells cells;
  std::vector<IntVector2> moveLog;  // Empty in a puzzle.
  std::vector<int> moveValueList;
  bool isDirect = false;  // The second stone stands straight above the first.
  int jukei = 0;          // The opening's key, from the third stone on.

  // Plays a stone for the side to move. The first of a game goes to the centre, wherever it was aimed.
  void Move(IntVector2 point);
  // The confirm button: plays the person's stone at the cursor.
  void Move();
  // Moves the cursor, and shows what a stone there would line up with.
  void Mark(IntVector2 point);
  // Takes back one stone between two people, and two against the computer.
  void Undo();

  // Puts a stone on the board and into the position, outside any rule.
  void SetStone(IntVector2 point, bool isBlack);

  // In a puzzle, lays out its position a moment later.
  void StageInit();

  bool OpeningAllows(int moveCount, IntVector2 point) const;
  // Whether the point is empty and the opening lets the next stone go there.
  bool IsOpen(IntVector2 point) const;
  static bool isJukeiArea(IntVector2 point);

  int GetMoveCount() const { return cells.GetMoveCount(); }
  const Cells& GetCells() const { return cells; }
  const std::vector<IntVector2>& GetMoveLog() const { return moveLog; }
  const std::string& GetForbidden() const { return forbidden_; }
  int GetJukei() const { return jukei; }

  // What the latest stone has earned.
  void AddMoveStatus(MoveStatus ms) { moveStatuses_.push_back(ms); }
  bool CheckMoveStatusContain(MoveStatus ms) const;
  void ClearMoveStatus() { moveStatuses_.clear(); }

  void SetMarkActive(bool isActive) { board->SetMarkActive(isActive); }
  void ShowMoveOrder() { board->ShowMoveLog(); }
  void SetMoveStatus(MoveStatus ms, IntVector2 pos) { board->SetMoveStatus(ms, pos); }
  void SetCombo(IntVector2 pos, int comboCount) { board->SetCombo(pos, comboCount); }

  // The ends of a game. The last is for a rule that punishes a forbidden move instead of refusing it.
  engine::Routine VictoryByFive(bool isBlackTurn, Direction di);
  engine::Routine VictoryByOverSix(bool isBlackTurn, Direction di);
  engine::Routine Draw() const;
  static engine::Routine VictoryByForbiddenMove();

 protected:
  void OnCreate() override { situValueList = {0}; }
  void OnStart() override;

 private:
  // The steps of a move, in their order.
  bool RefuseForbidden(IntVector2 point, CellState color);
  void SetJukei(IntVector2 point);
  void PlaceStone(IntVector2 point, CellState color);
  bool FindVictory(IntVector2 point, CellState color);
  int Appraise(IntVector2 point, CellState color);
  void HandOverTurn(IntVector2 point, int comboCount);

  void EndGame(engine::Routine ending);
  engine::Routine Victory(bool isBlackTurn, Direction di, GameResultDescription description);
  void Unmove();

  engine::Routine StageInitSet(float wait);
  void ApplyStageState();

  std::optional<IntVector2> markCoordinate_;
  std::string forbidden_;
  std::array<ComboStreak, Colors.size()> combos_;
  std::vector<MoveStatus> moveStatuses_;
};
