#pragma once

#include "engine/widgets/graphic.h"

namespace engine {

// Fills its object's rectangle with a sprite tinted by the colour or, without a sprite, with the colour itself.
class Image : public Graphic {
 public:
  enum class FillOrigin { Left, Right, Bottom, Top };

  Sprite sprite;
  FillOrigin fillOrigin = FillOrigin::Left;

  // The shape of a plain colour; see BoxFigure.
  float cornerRadius = 0;
  float borderWidth = 0;
  Color borderColor = Color::Clear();
  float softness = 0;

  // How much of the rectangle is drawn, from 0 to 1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 protected:
  void OnPaint(Painter& painter) const override;

 private:
  Rect FilledRect() const;

  float fillAmount_ = 1;
};

}  // namespace engine
