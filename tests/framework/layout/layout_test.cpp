/*
 * Checks how the picture fits the window and how objects hold their place, scale and outline.
 * FittedViewport is a plain calculation, tested without a scene. The other behaviours do their
 * work as frames pass, apart from OutlineFont, which is refreshed by direct calls.
 */
#include "framework/layout/adjust_camera.h"
#include "framework/layout/ios_background.h"
#include "framework/layout/outline_font.h"
#include "framework/layout/pins.h"
#include "support/scene_test.h"

namespace {

using namespace engine;
using Layout = SceneTest;

TEST(FittedViewport, KeepsTheDesignWholeAndCentred) {
  // Take 450 x 800 on 1080 x 2340: the width allows a scale of 2.4, which makes the picture 1920
  // high, or 0.8205 of the screen. The rest is split evenly, leaving 0.0897 below. A screen
  // without a size gives the full viewport instead of a division by zero.
  const struct {
    Vec2 design;
    PixelSize screen;
    Rect expected;
  } cases[] = {{{450, 800}, {1080, 2340}, {0, 0.0897f, 1, 0.8205f}},
               {{450, 800}, {1080, 1620}, {0.0781f, 0, 0.8438f, 1}},
               {{9, 16}, {900, 1600}, {0, 0, 1, 1}},
               {{9, 16}, {1600, 900}, {0.3418f, 0, 0.3164f, 1}},
               {{16, 9}, {900, 900}, {0, 0.2188f, 1, 0.5625f}},
               {{9, 16}, {0, 0}, {0, 0, 1, 1}}};
  for (const auto& [design, screen, expected] : cases) {
    const Rect fitted = Zolv::CameraCustom::Aspect::FittedViewport(design, screen);
    EXPECT_THAT(
        (std::array{fitted.x, fitted.y, fitted.width, fitted.height}),
        testing::Pointwise(testing::FloatNear(1e-4f), {expected.x, expected.y, expected.width, expected.height}));
  }
}

TEST_F(Layout, TheCameraFollowsTheWindowAndTheBackgroundGivesWayToBarsFromTheTitleOn) {
  Ref<Camera> camera;
  const auto boot = [&] {
    camera = Spawn<Camera>();
    Object& object = camera->Owner();
    // The camera and its background are made in the first scene and must still be there after
    // Title is loaded.
    object.KeepAcrossScenes();
    object.Add<Zolv::Adjust2dCamera>().update = true;
    auto& background = object.Add<iOSBackground>();
    background.activeCheckCamera = camera;
    background.activeCheckObject = object.AddChild("Background");
  };
  StartEngine({{"Boot", boot}, {"Title", [] {}}});
  window->size = {1080, 2340};
  Frames(3);
  EXPECT_EQ(camera->orthographicSize, 4);
  EXPECT_LT(camera->viewport.height, 1);
  // The viewport is already cut here, yet the background stays until the Title scene.
  EXPECT_TRUE(IsShown("Background"));

  Scenes::Load("Title");
  Frames(4);
  EXPECT_FALSE(IsShown("Background"));
  // The same scene with another window shape: the background has to come back within one frame.
  window->size = {1600, 900};
  Frames();
  EXPECT_TRUE(IsShown("Background"));
}

TEST_F(Layout, PinsHoldAgainstAMovingParent) {
  Object& parent = Object::Create("Parent");
  auto& kept = parent.AddChild("Kept").Add<KeepWorldPosition>();
  kept.Owner().localPosition = {5, 6, 0};
  kept.zKeep = true;
  auto& fixed = parent.AddChild("Fixed").Add<Zolv::FixPosition>();
  fixed.fix = {1, 2, 0};
  // Lets both objects take up their places while the parent is still at the origin, before it
  // moves.
  Frames();
  EXPECT_EQ(fixed.Owner().Position(), fixed.fix);

  parent.localPosition = {10, 10, 10};
  fixed.Owner().localPosition.x = 50;
  Frames();
  // Only x and y are held. With zKeep set, z goes along with the parent from 0 to 10.
  EXPECT_EQ(kept.Owner().Position(), Vec3(5, 6, 10));
  EXPECT_EQ(fixed.Owner().localPosition.x, 50) << "by default it rests while the game runs";
  fixed.editor = false;
  Frames();
  // The pin is counted from the parent, not from the world's origin: 10 + 1, 10 + 2, 10 + 0.
  EXPECT_EQ(fixed.Owner().Position(), Vec3(11, 12, 10));
}

TEST_F(Layout, ALinkedScaleIsMeasuredInTheWorld) {
  Object& parent = Object::Create("Parent");
  parent.localScale = Vec3(4);
  auto& link = parent.AddChild("Target").Add<Zolv::LinkScale>();
  link.origin = Object::Create("Origin");
  link.origin->localScale = Vec3(3);
  // The origin's 3 times 2 is 6 in the world, so under a parent scaled by 4 the local scale has to
  // be 1.5. A rate of 0 flattens z.
  link.rate = {2, 2, 0};
  Frames();
  EXPECT_EQ(link.Owner().WorldScale(), Vec3(6, 6, 0));
}

TEST_F(Layout, AnOutlineIsEightCopiesBehindTheText) {
  auto& text = Spawn<TextMesh>();
  auto& font = text.Owner().Add<Zolv::OutlineFont>();
  font.textMesh = text;
  font.Initialize();
  // Removes one copy on purpose: Refresh has to replace it, or the count of eight and the loop
  // below would fail.
  font.outline[0].Destroy();
  text.text = "五";
  font.Refresh();
  font.SetSize(2);

  // Stops the test here on a wrong count, before the loop reaches into the copies.
  ASSERT_EQ(text.Owner().Children().size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const TextMesh& copy = *font.outline[i].TextLabel();
    EXPECT_EQ(copy.text, "五");
    EXPECT_EQ(copy.Owner().sortingOrder, -1);
    EXPECT_EQ(copy.Owner().localPosition, Zolv::OutlineFont::Gap[i] * 2.f);
  }
}

}  // namespace
