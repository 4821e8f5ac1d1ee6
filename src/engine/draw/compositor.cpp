/*
 * Compares each frame with the last one shown and repaints only the rectangles that changed. Draw
 * gathers damage from a new surface area or background, from the last frame's drafts and from
 * differing items, then stores the new frame, and only then repaints, because Repaint reads the
 * stored items and their bounds. Those two lists must match index for index.
 */
#include "engine/draw/compositor.h"

#include <span>
#include <utility>

#include "engine/draw/paint/spans.h"

namespace engine {
namespace {

// A few rectangles that hold everything to be painted again.
class Damage {
 public:
  explicit Damage(const PixelRect& screen) : screen_(screen) {}

  // Merges the rectangle with the one that wastes the fewest pixels, and tries again, as the grown
  // one may now be near others. Two 10 by 10 squares with a gap of 10 waste 300 - 200 = 100
  // pixels, so they merge. With eight held it merges at any cost, which keeps the limit.
  void Add(PixelRect rect) {
    rect = rect.Intersection(screen_);
    if (rect.IsEmpty()) return;
    while (!rects_.empty()) {
      const auto waste = [&](const PixelRect& other) { return rect.Union(other).Area() - rect.Area() - other.Area(); };
      const auto nearest = std::ranges::min_element(rects_, {}, waste);
      if (waste(*nearest) > HarmlessWaste && rects_.size() < MostRects) break;
      rect = rect.Union(*nearest);
      rects_.erase(nearest);
    }
    rects_.push_back(rect);
  }

  std::vector<PixelRect> Rects() && { return std::move(rects_); }

 private:
  static constexpr std::size_t MostRects = 8;
  static constexpr int HarmlessWaste = 64 * 64;  // Pixels that cost about as much as one more rectangle.

  PixelRect screen_;
  std::vector<PixelRect> rects_;
};

using Items = std::span<const DrawItem>;

// Comparing the transforms first is a shortcut: a moved item fails before its figure is compared.
bool AreSame(const DrawItem& a, const DrawItem& b) { return a.toScreen == b.toScreen && a == b; }

// How many items to drop from the front of each list to bring them back into step.
std::pair<std::size_t, std::size_t> ItemsOutOfStep(Items before, Items after) {
  constexpr std::size_t Lookahead = 8;
  if (before.empty() || after.empty()) return {before.size(), after.size()};
  // With A B C before and B C after, count 1 finds B and drops only A. Without a match nearby, the
  // two heads count as one replaced by the other.
  for (std::size_t count = 1; count <= Lookahead; ++count) {
    if (count < before.size() && AreSame(before[count], after[0])) return {count, 0};
    if (count < after.size() && AreSame(before[0], after[count])) return {0, count};
  }
  return {1, 1};
}

// Items that both lists have in the same order paint the same pixels, so only the others do damage.
// Says whether there are any.
bool AddDifferences(Items before, Items after, Damage& damage) {
  while (!before.empty() && !after.empty() && AreSame(before.back(), after.back())) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  const bool differ = !before.empty() || !after.empty();
  while (!before.empty() || !after.empty()) {
    std::pair<std::size_t, std::size_t> passed{1, 1};
    if (before.empty() || after.empty() || !AreSame(before[0], after[0])) {
      passed = ItemsOutOfStep(before, after);
      for (const DrawItem& item : before.first(passed.first)) damage.Add(ItemPainter::BoundsOf(item));
      // Both places are damaged: the old one to clear the item, the new one to paint it.
      for (const DrawItem& item : after.first(passed.second)) damage.Add(ItemPainter::BoundsOf(item));
    }
    before = before.subspan(passed.first);
    after = after.subspan(passed.second);
  }
  return differ;
}

}  // namespace

std::vector<PixelRect> Compositor::Draw(const DrawList& frame, const Surface& surface) {
  Damage damage(surface.clip);
  if (screen_ != surface.clip || shown_.background != frame.background) damage.Add(surface.clip);
  // The list is emptied before repainting, which may add new drafts to it for the next frame.
  for (const PixelRect& draft : std::exchange(drafts_, {})) damage.Add(draft);
  if (AddDifferences(shown_.items, frame.items, damage)) {
    shown_.items = frame.items;
    bounds_.resize(frame.items.size());
    std::ranges::transform(frame.items, bounds_.begin(), ItemPainter::BoundsOf);
  }
  shown_.background = frame.background;
  screen_ = surface.clip;

  std::vector<PixelRect> rects = std::move(damage).Rects();
  for (const PixelRect& rect : rects) Repaint(surface.Within(rect));
  painter_.EndFrame(screen_.Size());
  return rects;
}

void Compositor::Repaint(const Surface& surface) {
  const PixelRect& area = surface.clip;
  const auto hidesAll = [&](std::size_t index) {
    return bounds_[index].Contains(area) && ItemPainter::OpaquePartOf(shown_.items[index]).Contains(area);
  };
  // Painting starts at this item and skips all below it: if item 2 hides the area, this ends at 3
  // and the loop starts at 2. At 0 nothing hides it, so the background goes first.
  std::size_t hiding = bounds_.size();  // One past the topmost item that nothing shows through.
  while (hiding > 0 && !hidesAll(hiding - 1)) --hiding;
  if (hiding == 0) {
    const Pixel background = Premultiplied(shown_.background.WithAlpha(1));
    for (int y = area.top; y < area.bottom; ++y) BlendColor(surface.At(area.left, y), area.Width(), background);
  }
  for (std::size_t index = hiding > 0 ? hiding - 1 : 0; index < bounds_.size(); ++index) {
    const Surface part = surface.Within(bounds_[index]);
    if (part.clip.IsEmpty()) continue;
    if (painter_.Paint(part, shown_.items[index]) == ItemPainter::Finish::Draft) drafts_.push_back(part.clip);
  }
}

}  // namespace engine
