#pragma once

#include <array>

#include "core/board/grid.h"
#include "engine/runtime/speaker.h"
#include "engine/scene/component.h"
#include "screens/play/board/cursor.h"
#include "screens/play/board/move_status.h"
#include "screens/play/board/opening_veil.h"
#include "screens/play/hints/hint.h"

// Shows a game: the points to tap, the stones with their sound, and every mark that lies on them. It knows nothing of
// the position beyond the objects that it has been told to show.
class Board : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::Object>;

  struct Templates {
    ObjectRef cell, hint, blackStone, whiteStone, mark, latestMark, moveOrder;
    // These remove themselves.
    ObjectRef teachDanger, teachDangerAfter, attack, defence, speed, comboText;
    std::array<ObjectRef, 10> nums;
    ObjectRef moveStatusText;  // Never shown: each status has a label of its own.
  };
  struct Audio {
    engine::AudioClip playerMoveSE, aiMoveSE;
    engine::AudioClip undoSE;  // Never played: a take-back has its button's sound.
  };
  // Children that the copies go under, from the wood upwards.
  struct Layers {
    ObjectRef ground, stones, marks, effects;
  };

  static constexpr int rowNumber = BoardSize;
  static constexpr int colNumber = BoardSize;

  Templates templates;
  Audio audios;
  Layers layers;
  float boardEdgeOffset = 0;
  engine::Ref<OpeningVeil> unmovableMarks;
  ObjectRef dangerEffectParent;

  // Filled when the board starts.
  Grid<ObjectRef> cells;
  Grid<engine::Ref<Hint>> hints;
  // Null where there is none.
  Grid<ObjectRef> stones;

  engine::Vec3 GetCellLocalPosition(IntVector2 point) const;

  void SetStone(IntVector2 point, bool isBlack);
  void UnsetStone(IntVector2 point);

  // The cursor. It gives way to a stone that lands on its point.
  void Mark(IntVector2 point);
  void SetMarkActive(bool isActive);

  // NoMove removes the marker.
  void MarkLatestMove(IntVector2 point);
  void UnshowLatestMark();

  // Veils the points that the opening denies to the next stone.
  void MarkUnmovablePoints(int moveCount);
  // Numbers the stones.
  void ShowMoveLog();

  // Rings the stones of the latest analysis: of a stone that was played (`after`), or of a preview.
  void TeachDanger(bool after);
  void SetMoveStatus(MoveStatus ms, IntVector2 pos);
  void SetCombo(IntVector2 pos, int comboCount);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Object& Place(const engine::Object& original, engine::Object& layer, IntVector2 point) const;
  engine::Object& PlaceLabel(const engine::Object& original, IntVector2 point) const;

  engine::Vec2 cellSize_{0, 0};
  engine::Ref<Cursor> mark_;
  ObjectRef latestMark_;
};
