/*
 * Drives widgets with taps, drags, wheel turns and keys, and checks where they end up and what
 * they change. Input goes through the window and the camera to the widget on top at that point.
 * Put() builds each widget under a parent, and its buttons share one click counter, so a count
 * that stays the same shows that a tap was stopped on the way.
 */
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/scene_test.h"

namespace {

using namespace engine;
using Event = WindowEvent::Type;

class Widgets : public SceneTest {
 protected:
  template <class T>
  T& Put(Object& parent, Vec2 position, Vec2 size) {
    Object& object = parent.AddChild("Widget");
    object.localPosition = {position, 0};
    object.size = size;
    T& component = object.Add<T>();
    // Only Button is sure to have onClick, so the branch is dropped at compile time for other
    // widgets.
    if constexpr (std::is_same_v<T, Button>) component.onClick.Add([this] { ++clicks; });
    return component;
  }

  Object& root = Object::Create("Root");
  int clicks = 0;
};

TEST_F(Widgets, ATapGoesToWhatIsOnTop) {
  Button& button = Put<Button>(root, {100, 100}, {80, 40});
  Put<Image>(root, {100, 100}, {200, 200});
  Object& cover = Put<Collider>(root, {100, 100}, {200, 200}).Owner();
  TapAt({100, 100});
  EXPECT_EQ(clicks, 0);

  // Later siblings lie on top by default; an explicit order lifts the button above the cover.
  button.Owner().sortingOrder = 1;
  TapAt({100, 100});
  EXPECT_EQ(clicks, 1);

  button.Owner().sortingOrder.reset();
  cover.SetActive(false);
  // Just inside the corner: the button is centred on (100, 100) and reaches to (140, 120).
  TapAt({139, 119});
  EXPECT_EQ(clicks, 2) << "a picture is no cover";

  Drag({100, 100}, {100, 200});
  Send({Event::PointerDown, ToPixel({100, 100})});
  EXPECT_TRUE(button.IsPressed());
  Send({Event::PointerCancel});
  EXPECT_FALSE(button.IsPressed());
  Input::SetBlocked(true);
  TapAt({100, 100});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, TapsFollowTheCamerasViewport) {
  window->size = {1800, 1600};
  Spawn<Camera>().viewport = {0.25f, 0, 0.5f, 1};
  Put<Button>(root, {225, 400}, {40, 40});
  // The viewport covers a quarter to three quarters of 1800 pixels, that is 450 to 1350. So 1340
  // is inside it and 1360 on the bar to its right.
  for (const Vec2 pixel : {Vec2{1340, 10}, Vec2{1360, 10}}) {
    Send({Event::PointerDown, pixel});
    Send({Event::PointerUp, pixel});
  }
  EXPECT_EQ(clicks, 1) << "the second tap is on a bar";
}

TEST_F(Widgets, AScrollViewClipsGlidesAndStaysWithinItsEnds) {
  ScrollView& view = Put<ScrollView>(root, {0, 0}, {200, 200});
  // Centred at -400 and 1000 high, the content reaches from -900 to 100, its top level with the
  // top of the view.
  view.content = Put<Image>(view.Owner(), {0, -400}, {200, 1000}).Owner();
  Put<Button>(*view.content, {0, 0}, {200, 1000});
  // On the button but below the view, which ends at -100, so the tap is clipped away.
  TapAt({0, -150});
  EXPECT_EQ(clicks, 0);

  Drag({0, -50}, {0, 50});
  EXPECT_EQ(clicks, 0) << "a drag is no tap";
  Wait(3);
  // Passing -250 from -400 takes over 150 units, more than the drag itself covers; the rest is the
  // glide.
  EXPECT_GT(view.content->localPosition.y, -250);

  Wheel({0, 0}, -100);
  Wait(1);
  EXPECT_EQ(view.NormalizedPosition().y, 0);
  Drag({0, -90}, {0, 90});
  EXPECT_LT(view.NormalizedPosition().y, 0);
  Wait(1);
  EXPECT_EQ(view.NormalizedPosition().y, 0);
}

TEST_F(Widgets, AGroupKeepsOneToggleOnAndASliderFollowsTheFinger) {
  root.Add<ToggleGroup>();
  Toggle &left = Put<Toggle>(root, {-50, 0}, {50, 50}), &right = Put<Toggle>(root, {50, 0}, {50, 50});
  // The second tap on the right toggle must not switch it off, or the group would have none on.
  for (const float x : {-50, 50, 50}) TapAt({x, 0});
  EXPECT_FALSE(left.IsOn());
  EXPECT_TRUE(right.IsOn());

  const Slider& slider = Put<Slider>(root, {0, 200}, {200, 40});
  TapAt({50, 200});
  // The slider spans -100 to 100, so 50 lies at 150 / 200 = 0.75.
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  Drag({50, 200}, {-200, 0});
  EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Widgets, AnInputFieldEditsWholeCharacters) {
  InputField& field = Put<InputField>(root, {0, 0}, {200, 40});
  field.label = Put<Text>(field.Owner(), {0, 0}, {200, 40});
  field.caret = field.label->Owner().AddChild("Caret");
  field.characterLimit = 5;
  Type("unheard");
  TapAt({0, 0});
  EXPECT_TRUE(window->caret);

  Send({.type = Event::Composition, .text = "かげつ"});
  EXPECT_EQ(field.label->text, "かげつ");
  Type("花月");
  Press(KeyCode::Left);
  Press(KeyCode::Backspace);
  Send({.type = Event::Key, .key = KeyCode::Paste, .text = "a\n\xFF한bcd"});
  // Left and Backspace removed 花 and left the caret before 月. The paste loses its line break, its
  // invalid byte becomes U+FFFD, and the limit of five characters, 月 included, cuts off c and d.
  EXPECT_EQ(field.Value(), "a\uFFFD한b月");

  TapAt({0, 300});
  // The caret stood before 月, so Delete would remove it if the field still had the focus.
  Press(KeyCode::Delete);
  EXPECT_EQ(field.label->text, "a\uFFFD한b月");
  EXPECT_FALSE(window->caret);
}

}  // namespace
