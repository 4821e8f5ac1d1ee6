/*
 * Lets a drag move the content freely, then glides it to a whole page. OnEndDrag has the subclass
 * choose the page, SnapPosition turns the indexes into a target, and OnFrame approaches it. A
 * changed index has no effect until the target is worked out again.
 */
#include "screens/records/paged_scroll_view.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/runtime/time.h"

using namespace engine;

void PagedScrollView::OnBeginDrag(const Pointer& pointer) {
  ScrollView::OnBeginDrag(pointer);
  dragging_ = true;
}

void PagedScrollView::OnEndDrag(const Pointer& pointer) {
  ScrollView::OnEndDrag(pointer);
  for (const int axis : {0, 1}) {
    if (!IsPaged(axis)) continue;
    int& index = axis == 0 ? hIndex : vIndex;
    // With 3 pages PerPage is 0.5, so a normalised position of 0.6 counts as page 1.2.
    const int page = PageAfterDrag(index, NormalizedPosition()[axis] / PerPage(axis));
    index = std::clamp(page, 0, Settings().pages[axis] - 1);
  }
  targetPosition_ = SnapPosition();
  dragging_ = false;
}

void PagedScrollView::OnFrame() {
  if (!dragging_) Glide();
  if (std::exchange(forcePositionUpdate, false)) targetPosition_ = SnapPosition();
}

void PagedScrollView::OnDisable() {
  ScrollView::OnDisable();
  dragging_ = false;
}

bool PagedScrollView::IsPaged(int axis) const {
  return (axis == 0 ? horizontal : vertical) && Settings().pages[axis] > 0;
}

// The lower bound of 1 avoids dividing by zero when there is a single page.
float PagedScrollView::PerPage(int axis) const { return 1.f / std::max(Settings().pages[axis] - 1, 1); }

Vec2 PagedScrollView::SnapPosition() const {
  const Vec2 now = NormalizedPosition();
  return {IsPaged(0) ? PerPage(0) * hIndex : now.x, IsPaged(1) ? PerPage(1) * vIndex : now.y};
}

void PagedScrollView::Glide() {
  constexpr float AtRest = 0.00001f;
  const Vec2 now = NormalizedPosition();
  if (glm::distance(now, targetPosition_) < AtRest) return;
  const Paging paging = Settings();
  // The clamp prevents overshooting after a long frame: a speed of 10 over 0.25 s gives 2.5, held
  // to 1.
  const Vec2 next = now + (targetPosition_ - now) * std::clamp(paging.speed * Time::Delta(), 0.f, 1.f);
  SetNormalizedPosition(glm::distance(next, targetPosition_) < paging.snapDistance ? targetPosition_ : next);
}

void SnapScrollRect::ScrollTo(int x, int y) {
  hIndex = x;
  vIndex = y;
  forcePositionUpdate = true;
}

// With a weight of 0.1, a drag from page 1 to 1.15 leads to page 2, and one to 0.95 returns to
// page 1.
int SnapScrollRect::PageAfterDrag(int index, float position) const {
  const float moved = position - index;
  return index + (moved >= scrollWeight) - (moved <= -scrollWeight);
}

// A tie goes to the even page.
int ScrollSnapSelector::PageAfterDrag(int /*index*/, float position) const { return std::lrint(position); }
