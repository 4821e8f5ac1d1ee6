/*
 * Lays out the frame of a full screen: the object itself, the banner strip at its foot, and a
 * header cut from the body above.
 */
#include "ui/kit/page.h"

namespace ui {

using engine::Object;

Object& Screen(std::string name) {
  Object& screen = Object::Create(std::move(name));
  screen.size = theme::PageSize;
  return screen;
}

Object& Page(std::string name) {
  Object& page = Screen(std::move(name));
  Object& strip = Panel(Area(page).CutBottom(theme::BannerHeight), "BannerStrip", theme::Strip).Owner();
  // Over whatever slides up from below the page, and under the banner itself.
  strip.sortingOrder = theme::order::Banner - 1;
  strip.Add<engine::Collider>();
  return page;
}

// A page 800 high leaves 744.
Area Body(Object& page) { return Area(page).CutTop(page.size.y - theme::BannerHeight); }

HeaderView Header(Area& body, const Words& title) {
  constexpr float SideWidth = 72;
  // The bar is 68 - 2 * 12 = 44 high, just TouchSize. Cutting SideWidth from both ends keeps the
  // title centred, and body is left without the header.
  Area bar = body.CutTop(theme::HeaderHeight).Inset(10, 12).Moved(0, 2);
  const Area back = bar.CutLeft(SideWidth).CutLeft(theme::TouchSize);
  Area corner = bar.CutRight(SideWidth);
  corner.CutRight(10);
  return {IconButton(back, "BackButton", "Back"), Label(bar, "HeaderTitle", title, theme::Heading), corner};
}

}  // namespace ui
