/*
 * Stretches a copy of the template for the row's direction over the row's bounding box and plays
 * the sound.
 */
#include "screens/play/board/effect_renderer.h"

#include "ui/sound/sound_manager.h"

void EffectRenderer::RenderChainEffect(const Line& line) {
  constexpr float Overshoot = 1.2f;
  const engine::Object* original = TemplateFor(line.direction);
  if (!original) return;

  const engine::Vec3 high = board->GetCellLocalPosition({line.maxX, line.maxY});
  const engine::Vec3 low = board->GetCellLocalPosition({line.minX, line.minY});
  engine::Object& stroke = Instantiate(*original, board->layers.marks);
  // The larger side is taken because a vertical row has no width and a horizontal one no height.
  // Five stones span 4 cells, so the stroke is 4.8 cells long.
  stroke.localScale = engine::Vec3(Overshoot * std::max(high.x - low.x, high.y - low.y));
  stroke.localPosition = (high + low) / 2.f;
  SoundManager::Instance()->PlaySingle(effectSE);
}

engine::Object* EffectRenderer::TemplateFor(Direction direction) const {
  switch (direction) {
    case Direction::UpperRight: return lineEffect.upperRight;
    case Direction::Horizon: return lineEffect.horizon;
    case Direction::LowerRight: return lineEffect.lowerRight;
    case Direction::Vertical: return lineEffect.vertical;
    case Direction::None: break;
  }
  return nullptr;
}
