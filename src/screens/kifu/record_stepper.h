#pragma once

#include "core/board/int_vector2.h"
#include "engine/scene/component.h"

class KifuManager;

// Puts the stones of the KifuManager beside it on the board and takes them off, outside any rule, and keeps the
// situation values and their graph in step.
class RecordStepper : public engine::Component {
 public:
  // At either end of the record, a step beyond it does nothing.
  void KifuMove();
  void KifuUnMove();
  void KifuFirst();
  void KifuLast();

  // Lays out the moves that were on the board when the last scene was left.
  void SetAfterMode();

 private:
  KifuManager& Record() const;
  void Place(IntVector2 point) const;
};
