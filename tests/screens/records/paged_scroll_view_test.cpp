/*
 * Drags and then steers a ScrollSnapSelector of three by three pages, and checks where it comes to
 * rest.
 */
#include "screens/records/paged_scroll_view.h"

#include "support/scene_test.h"

namespace {

using PagedScrollViewTest = SceneTest;

TEST_F(PagedScrollViewTest, TheSelectorRestsOnTheNearestPageInBothDirections) {
  auto& selector = Spawn<ScrollSnapSelector>();
  selector.horizontal = true;
  selector.Owner().size = {100, 100};
  selector.content = selector.Owner().AddChild("Content");
  selector.content->size = {300, 300};
  Frames(60);
  EXPECT_EQ(selector.NormalizedPosition(), engine::Vec2(0, 0));

  // Pages are 100 wide and the travel is 200. A drag of 170 is nearest to the page at 200, which
  // is position 1, while 40 is under half a page.
  Drag({0, 0}, {-170, -40});
  Frames(60);
  EXPECT_EQ(selector.NormalizedPosition(), engine::Vec2(1, 0));

  selector.vIndex = 1;
  selector.forcePositionUpdate = true;
  Frames(60);
  EXPECT_EQ(selector.NormalizedPosition(), engine::Vec2(1, 0.5f));
}

}  // namespace
