/*
 * Does the arithmetic of laying out a page and turns its results into objects. The cuts change the
 * area they are called on, so their order decides the layout, while the const methods return a new
 * area. Only Node and Fit touch objects.
 */
#include "ui/kit/area.h"

namespace ui {

Area Area::CutTop(float size, float gap) {
  const Area slice{*parent, left, top, width, size};
  top += size + gap;
  height -= size + gap;
  return slice;
}

Area Area::CutBottom(float size, float gap) {
  const Area slice{*parent, left, top + height - size, width, size};
  height -= size + gap;
  return slice;
}

Area Area::CutLeft(float size, float gap) {
  const Area slice{*parent, left, top, size, height};
  left += size + gap;
  width -= size + gap;
  return slice;
}

Area Area::CutRight(float size, float gap) {
  const Area slice{*parent, left + width - size, top, size, height};
  width -= size + gap;
  return slice;
}

Area Area::Inset(float horizontal, float vertical) const {
  return {*parent, left + horizontal, top + vertical, width - 2 * horizontal, height - 2 * vertical};
}

Area Area::Centered(float newWidth, float newHeight) const {
  return Inset((width - newWidth) / 2, (height - newHeight) / 2);
}

Area Area::Column(int index, int count, float gap) const {
  // A width of 320 in 3 columns with a gap of 10 gives a pitch of 110, so columns 100 wide start
  // at 0, 110 and 220.
  const float pitch = (width + gap) / count;
  return {*parent, left + index * pitch, top, pitch - gap, height};
}

engine::Object& Node(const Area& area, std::string name) {
  engine::Object& node = area.parent->AddChild(std::move(name));
  Fit(node, area);
  return node;
}

void Fit(engine::Object& object, const Area& area) {
  const engine::Rect outer = area.parent->LocalRect();
  // Areas count downwards but objects upwards, so the lower edge is measured from the parent's
  // top.
  const engine::Vec2 lowerLeft{outer.x + area.left, outer.Max().y - area.top - area.height};
  object.size = {area.width, area.height};
  object.localPosition = {lowerLeft + object.size * object.pivot, 0};
}

}  // namespace ui
