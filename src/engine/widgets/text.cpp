/*
 * Paints text from a cached layout, which is rebuilt when the text, the style, the box or the
 * current script differs from the cached copy.
 */
#include "engine/widgets/text.h"

#include "engine/scene/stage.h"

namespace engine {

void Text::OnPaint(Painter& painter) const {
  if (!text.empty()) painter.DrawAt(Owner().LocalRect(), TextFigure{CurrentLayout()}, Tint());
}

const std::shared_ptr<const TextLayout>& Text::CurrentLayout() const {
  const Vec2 box = Owner().size;
  if (!cache_.layout || cache_.text != text || cache_.style != style || cache_.box != box ||
      cache_.script != CurrentScript()) {
    // The inputs are kept beside the layout because the next call compares against them.
    cache_ = {text, style, box, CurrentScript(), LayOutText(text, style, box)};
  }
  return cache_.layout;
}

}  // namespace engine
