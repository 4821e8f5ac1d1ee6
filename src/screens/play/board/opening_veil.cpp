/*
 * SetWindow only records the target; the frame update then fades the shade and glides the window
 * towards it. Both take 0.22 seconds. The polygon is rebuilt while the window moves and kept as it
 * is while the shade lifts.
 */
#include "screens/play/board/opening_veil.h"

#include <cmath>
#include <numbers>

#include "engine/motion/animation.h"
#include "engine/runtime/time.h"

using engine::Rect;
using engine::Vec2;

namespace {

// Anticlockwise, and back to its first point.
std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
  constexpr int StepsPerCorner = 6;
  constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;
  const Rect inner = rect.Grown(-radius);
  const Vec2 centres[] = {inner.Max(), {inner.x, inner.Max().y}, inner.Min(), {inner.Max().x, inner.y}};

  std::vector<Vec2> outline;
  for (int corner = 0; corner < std::ssize(centres); ++corner) {
    for (int step = 0; step <= StepsPerCorner; ++step) {
      // Each corner's arc starts where the previous one ended in angle, beginning at the upper
      // right. Four corners of 7 points and the closing one make 29.
      const float angle = QuarterTurn * (corner + static_cast<float>(step) / StepsPerCorner);
      outline.push_back(centres[corner] + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  outline.push_back(outline.front());
  return outline;
}

}  // namespace

void OpeningVeil::SetWindow(std::optional<Rect> window) {
  wanted_ = window;
  if (!window) return;
  // A visible veil glides on from where its window is now, even in mid-glide; an invisible one
  // opens directly at the target.
  from_ = depth_ > 0 ? shown_ : *window;
  progress_ = 0;
}

void OpeningVeil::OnLateFrame() {
  constexpr float Seconds = 0.22f;
  const float step = engine::Time::Delta() / Seconds;
  depth_ = std::clamp(depth_ + (wanted_ ? step : -step), 0.f, 1.f);
  color = shade.WithAlpha(shade.a * depth_);
  if (depth_ == 0) points.clear();
  if (!wanted_ || (progress_ == 1 && !points.empty())) return;

  progress_ = std::min(progress_ + step, 1.f);
  // The share of the way still to go, falling to 0 as the glide ends.
  const float rest = 1 - Eased(engine::Ease::Out, progress_);
  const auto glide = [&](Vec2 from, Vec2 to) { return to + (from - to) * rest; };
  shown_ = Rect::Between(glide(from_.Min(), wanted_->Min()), glide(from_.Max(), wanted_->Max()));

  // An outline that runs the other way round cuts a hole.
  points = RoundedOutline(Owner().LocalRect(), cornerRadius);
  const std::vector<Vec2> window = RoundedOutline(shown_, cornerRadius);
  points.insert(points.end(), window.rbegin(), window.rend());
}
