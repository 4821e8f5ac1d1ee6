#include "engine/widgets/image.h"

#include "engine/scene/stage.h"

namespace engine {

// Written so that an amount that is not a number empties the image.
void Image::SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0; }

void Image::OnPaint(Painter& painter) const {
  const Rect filled = FilledRect();
  if (filled.IsEmpty()) return;
  const Sprite& picture = !sprite && material ? material->mainTexture : sprite;
  if (!picture) {
    // A plain shape shrinks where a picture is cropped, so that a bar keeps its round ends.
    const BoxFigure box{{filled.width, filled.height}, cornerRadius, borderWidth, borderColor, softness};
    painter.DrawAt(filled, box, Tint());
  } else if (fillAmount_ < 1) {
    painter.DrawCropped(Owner().LocalRect(), filled, PictureFigure{Owner().size, picture}, Tint());
  } else {
    painter.DrawAt(filled, PictureFigure{Owner().size, picture}, Tint());
  }
}

Rect Image::FilledRect() const {
  const Rect whole = Owner().LocalRect();
  const float width = whole.width * fillAmount_, height = whole.height * fillAmount_;
  switch (fillOrigin) {
    case FillOrigin::Left: return {whole.x, whole.y, width, whole.height};
    case FillOrigin::Right: return {whole.Max().x - width, whole.y, width, whole.height};
    case FillOrigin::Bottom: return {whole.x, whole.y, whole.width, height};
    case FillOrigin::Top: return {whole.x, whole.Max().y - height, whole.width, height};
  }
  return whole;
}

}  // namespace engine
