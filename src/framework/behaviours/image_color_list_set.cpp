/*
 * Samples the picture's colour into a list when validation finds the request flag raised.
 */
#include "framework/behaviours/image_color_list_set.h"

#include <cmath>
#include <utility>

void ImageColorListSet::ColorSet() {
  if (!image) return;
  constexpr int Digits = 2;
  const engine::Color& color = image->color;
  colorList_.push_back({ToRoundDown(color.r, Digits), ToRoundDown(color.g, Digits), ToRoundDown(color.b, Digits), 1});
}

float ImageColorListSet::ToRoundDown(float value, int digits) {
  const float factor = std::pow(10.f, static_cast<float>(digits));
  // With two digits, 0.678 becomes 67.8, is cut to 67 and gives 0.67.
  return std::trunc(value * factor) / factor;
}

void ImageColorListSet::OnValidate() {
  FindImage();
  // The flag is cleared as it is read, so one request adds one colour.
  if (std::exchange(set, false)) ColorSet();
}

void ImageColorListSet::FindImage() {
  if (!image) image = Owner().Get<engine::Image>();
}
