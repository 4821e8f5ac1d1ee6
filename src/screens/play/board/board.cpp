/*
 * Shows a game by copying templates onto the board's points, with Place choosing the layer and the
 * position. Cells, hints and stones are kept in grids by their point, and the cursor and the
 * latest-move marker in a reference each, so that they can be changed or removed later. OnCreate
 * works out the cell size that every position depends on, and OnStart fills the grids before it
 * starts the stage. A missing GameManager is how the board recognises the replay.
 */
#include "screens/play/board/board.h"

#include "screens/play/board/board_manager.h"
#include "screens/play/board/cell.h"
#include "screens/play/board/chain_calculator.h"
#include "screens/play/board/openings.h"
#include "screens/play/flow/ai_manager.h"
#include "screens/play/flow/game_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/theme.h"

using engine::Object;

namespace {

// Whether the stones come from a saved game: in the replay, and in a game continued from it.
bool ShowsRecord() { return GameManager::AfterMode || !GameManager::Instance(); }

}  // namespace

// The edge comes off both sides before the rest is divided. It is read only here, so
// boardEdgeOffset must be set earlier.
void Board::OnCreate() { cellSize_ = (Owner().size - 2 * boardEdgeOffset) / static_cast<float>(BoardSize); }

void Board::OnStart() {
  for (const IntVector2 point : AllPoints) {
    cells[point] = Place(*templates.cell, *layers.ground, point);
    cells[point]->Get<Cell>()->SetCoordinate(point);
    hints[point] = Place(*templates.hint, *layers.marks, point).Get<Hint>();
    hints[point]->Owner().SetActive(false);
  }
  MarkUnmovablePoints(0);
  // Comes last, when the cells and hints are in their grids.
  BoardManager::Instance()->StageInit();
}

engine::Vec3 Board::GetCellLocalPosition(IntVector2 point) const {
  // Centre lies at the origin, and the next point in x lies one cell width from it.
  return {cellSize_ * engine::Vec2(point.x - Centre.x, point.y - Centre.y), 0};
}

void Board::SetStone(IntVector2 point, bool isBlack) {
  // The point must be free, since the reference is overwritten without destroying what it held.
  stones[point] = Place(isBlack ? *templates.blackStone : *templates.whiteStone, *layers.stones, point);
  stones[point]->Get<engine::Animator>()->SetBool("Stone_bool", true);
  if (mark_ && mark_->point == point) SetMarkActive(false);

  // In a record every stone has the player's sound, and AIManager is not even asked.
  const bool isComputers = !ShowsRecord() && AIManager::Instance()->IsAITurn();
  SoundManager::Instance()->PlaySingle(isComputers ? audios.aiMoveSE : audios.playerMoveSE);
}

void Board::UnsetStone(IntVector2 point) {
  // The grid's entry is cleared along with the stone, and a point without one is left alone.
  if (const ObjectRef stone = std::exchange(stones[point], nullptr)) stone->Destroy();
}

void Board::Mark(IntVector2 point) {
  // GameManager is used unchecked, so the replay, which has none, must not call this.
  if (!GameManager::Instance()->running) return;
  // The cursor is created at its first use and from then on only moved, shown and hidden.
  if (!mark_) mark_ = Place(*templates.mark, *layers.marks, point).Get<Cursor>();
  mark_->point = point;
  mark_->Owner().localPosition = GetCellLocalPosition(point);
  mark_->Owner().Get<engine::Animator>()->Restart();
  SetMarkActive(true);
}

void Board::SetMarkActive(bool isActive) {
  if (mark_) mark_->Owner().SetActive(isActive);
}

void Board::MarkLatestMove(IntVector2 point) {
  // Removing the old marker first keeps it to one at a time, and is all that NoMove needs.
  UnshowLatestMark();
  if (point != NoMove) latestMark_ = Place(*templates.latestMark, *layers.marks, point);
}

void Board::UnshowLatestMark() {
  if (const ObjectRef marker = std::exchange(latestMark_, nullptr)) marker->Destroy();
}

void Board::MarkUnmovablePoints(int moveCount) {
  const BoardManager& boardManager = *BoardManager::Instance();
  const auto isAllowed = [&](IntVector2 point) { return boardManager.OpeningAllows(moveCount, point); };
  // A record is never veiled, nor is a board on which the next stone may go anywhere.
  if (ShowsRecord() || std::ranges::all_of(AllPoints, isAllowed)) return unmovableMarks->SetWindow(std::nullopt);

  // The allowed points always form a rectangle, of which these are opposite corners.
  const engine::Vec2 first(GetCellLocalPosition(*std::ranges::find_if(AllPoints, isAllowed)));
  // The search from the back finds the opposite corner. Positions are cell centres, so half a cell
  // is added on each side: three allowed points in a row span two cells between centres, and the
  // window becomes three cells wide.
  const engine::Vec2 last(GetCellLocalPosition(*std::find_if(AllPoints.rbegin(), AllPoints.rend(), isAllowed)));
  unmovableMarks->SetWindow(engine::Rect::Between(first - cellSize_ / 2.f, last + cellSize_ / 2.f));
}

void Board::ShowMoveLog() {
  // It would lie under the last number.
  UnshowLatestMark();
  unmovableMarks->SetWindow(std::nullopt);
  int number = 0;
  for (const IntVector2 point : BoardManager::Instance()->cells.GetMoveLog()) {
    auto& label = *Place(*templates.moveOrder, *layers.marks, point).Child("Text")->Get<engine::Text>();
    // The number is still that of the stones before this one. The first stone sees 0, which is
    // even, and gets the colour for black stones and then the text 1.
    label.color = number % 2 == 0 ? ui::theme::OnBlackStone : ui::theme::OnWhiteStone;
    label.text = std::to_string(++number);
  }
}

void Board::TeachDanger(bool after) {
  Object& parent = dangerEffectParent ? *dangerEffectParent : *layers.marks;
  for (const IntVector2 point : ChainCalculator::Instance()->GetContinuousStones()) {
    Place(after ? *templates.teachDangerAfter : *templates.teachDanger, parent, point);
  }
}

// Any other status leaves the board without a label.
void Board::SetMoveStatus(MoveStatus ms, IntVector2 pos) {
  if (ms == MoveStatus::Attack) PlaceLabel(*templates.attack, pos);
  if (ms == MoveStatus::Defence) PlaceLabel(*templates.defence, pos);
  if (ms == MoveStatus::Speed) PlaceLabel(*templates.speed, pos);
}

void Board::SetCombo(IntVector2 pos, int comboCount) {
  constexpr engine::Vec3 DigitPosition{48, 1, 0};
  if (comboCount <= 0) return;
  const Object& digit = *templates.nums[comboCount % templates.nums.size()];
  // The digit is a child of the label, so its position is relative to the label and it follows the
  // label's movement.
  Instantiate(digit, &PlaceLabel(*templates.comboText, pos)).localPosition = DigitPosition;
}

Object& Board::Place(const Object& original, Object& layer, IntVector2 point) const {
  Object& copy = Instantiate(original, &layer);
  copy.localPosition = GetCellLocalPosition(point);
  return copy;
}

// A label is wider than a cell and rises from it, so near an edge it starts further in.
Object& Board::PlaceLabel(const Object& original, IntVector2 point) const {
  // Column 0 becomes 1, and the last column, BoardSize - 1, becomes BoardSize - 3. The same upper
  // limit holds for y, but there is no lower one, because labels rise.
  constexpr int Room = 2, Last = BoardSize - 1 - Room;
  // In the opening it starts above the few points that the next stone may take.
  constexpr int AboveOpening = Centre.y + 3;
  // Only the row is replaced, so the label still appears over the column of its stone, within the
  // limits below.
  if (BoardManager::Instance()->GetMoveCount() < Openings::StoneCount) point.y = AboveOpening;
  return Place(original, *layers.effects, {std::clamp(point.x, 1, Last), std::min(point.y, Last)});
}
