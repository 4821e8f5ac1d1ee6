#pragma once

#include "core/board/direction.h"
#include "framework/base/singleton_manager.h"
#include "screens/play/board/board.h"

// Strikes the winning row through, with a chime.
class EffectRenderer : public SingletonManager<EffectRenderer> {
 public:
  // Templates of a line across a square of side 1.
  struct Effect {
    engine::Ref<engine::Object> horizon, vertical, upperRight, lowerRight;
  };

  engine::Ref<Board> board;
  Effect lineEffect;
  engine::AudioClip effectSE;

  void RenderChainEffect(const Line& line);

 protected:
  void OnCreate() override {}

 private:
  engine::Object* TemplateFor(Direction direction) const;
};
