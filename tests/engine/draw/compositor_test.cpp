/*
 * Draws lists of figures with a Compositor and inspects the resulting pixels and the rectangles it
 * reports as painted. A compositor remembers the last frame and repaints only what differs, so
 * each TestScreen keeps one compositor and one pixel buffer together across draws. Scaled pictures
 * and glyphs may first be shown from an existing raster and sharpened on a later draw. The tests
 * therefore draw a still frame again before they compare it with a fresh screen. Random items,
 * from tame or extreme numbers, cover the combinations that the single cases leave out.
 */
#include "engine/draw/compositor.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <thread>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr PixelSize ScreenSize{160, 120};
constexpr Rect Everywhere{0, 0, ScreenSize.width, ScreenSize.height};
constexpr Pixel Black = 0xFF000000;
constexpr float Pi = std::numbers::pi_v<float>;

// Scales and turns around the figure's own origin, then moves that origin to `at`; the first two
// vectors are where the x and y axes end up.
Affine Placed(Vec2 at, float scale = 1, float angle = 0) {
  return {Vec2{std::cos(angle), std::sin(angle)} * scale, Vec2{-std::sin(angle), std::cos(angle)} * scale, at};
}

DrawItem White(Figure figure, const Affine& toScreen) {
  return {std::move(figure), Color::White(), toScreen, Everywhere};
}

Sprite Disc() { return Texture::FromSvg(R"(<svg viewBox="0 0 2 2"><circle cx="1" cy="1" r="1" fill="#fff"/></svg>)"); }

TextFigure Label(std::string_view text, Vec2 box) { return {LayOutText(text, {.font = {.size = 20}}, box)}; }

// A compositor over a black screen of its own.
struct TestScreen {
  std::vector<Pixel> pixels = std::vector<Pixel>(ScreenSize.width * ScreenSize.height);
  Compositor compositor;

  static std::vector<Pixel> Showing(const std::vector<DrawItem>& items) {
    TestScreen screen;
    screen.Settle(items);
    return screen.pixels;
  }

  // Returns the repainted rectangles. The buffer must keep its contents between calls, because
  // whatever did not change is not painted again.
  std::vector<PixelRect> Draw(const std::vector<DrawItem>& items) {
    return compositor.Draw({Color::Black(), items}, Surface::Over(pixels.data(), ScreenSize, ScreenSize.width));
  }

  // The second draw replaces what the first one showed only roughly, so that the result no longer
  // depends on earlier frames.
  void Settle(const std::vector<DrawItem>& items) {
    Draw(items);
    Draw(items);
  }

  Pixel At(int x, int y) const { return pixels[y * ScreenSize.width + x]; }

  // How many pixels' worth of white there is, and the rectangle around it.
  float Ink() const {
    float ink = 0;
    // One colour channel is enough as long as the figures are white or black; a half-covered pixel
    // adds about 0.5.
    for (const Pixel pixel : pixels) ink += (pixel & 0xFF) / 255.f;
    return ink;
  }
  PixelRect InkBounds() const {
    // Starts inside out, so that the first pixel found sets all four edges.
    PixelRect bounds{ScreenSize.width, ScreenSize.height, 0, 0};
    for (int y = 0; y < ScreenSize.height; ++y) {
      for (int x = 0; x < ScreenSize.width; ++x) {
        if (At(x, y) != Black) bounds = bounds.Union({x, y, x + 1, y + 1});
      }
    }
    return bounds;
  }
};

int LargestDifference(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Compares the four 8-bit channels one by one; as whole numbers, a difference of 1 in alpha
    // would outweigh any in blue.
    for (int shift = 0; shift < 32 && a[i] != b[i]; shift += 8) {
      largest =
          std::max(largest, std::abs(static_cast<int>(a[i] >> shift & 0xFF) - static_cast<int>(b[i] >> shift & 0xFF)));
    }
  }
  return largest;
}

// Items of every kind, made from whatever numbers `next` yields between two limits.
template <typename Numbers>
DrawItem RandomItem(std::mt19937& random, Numbers next) {
  static const Sprite disc = Disc();
  static const TextFigure label = Label("Åg五", {60, 30});
  const auto point = [&] { return Vec2{next(0, 70), next(0, 70)}; };
  const auto color = [&] { return Color{next(0, 1), next(0, 1), next(0, 1), next(0.3f, 2)}; };
  // Gives zero half of the time, to reach the plain cases without rounding, borders, growth or
  // turning.
  const auto sometimes = [&](float value) { return random() % 2 ? value : 0; };
  // Each kind is built on every call although one is picked, so numbers are drawn for the others
  // too.
  const Figure figures[] = {
      BoxFigure{point(), sometimes(next(0, 30)), sometimes(next(0, 4)), color(), sometimes(next(0, 9))},
      BoxFigure{point() * 4.f, sometimes(next(0, 9)), sometimes(3), color()},
      PictureFigure{point(), disc},
      label,
      PolygonFigure{{point(), point(), point(), point()}},
      LineFigure{{point(), point(), point()}, next(0, 8), random() % 2 == 0}};
  return {figures[random() % std::size(figures)], color(),
          Placed({next(-30, 150), next(-30, 110)}, 1 + sometimes(next(-0.6f, 1)), sometimes(next(0, 7))),
          random() % 4 ? Everywhere : Rect{next(0, 40), next(0, 40), next(0, 150), next(0, 150)}};
}

TEST(Compositor, FiguresCoverTheirAreaHoweverTheyAreTurned) {
  // The expected areas follow from the shapes: a radius of 99 is held to half the side, giving a
  // circle of radius 15; a border of 2 leaves 26 by 16 white; the polygon is concave and covers
  // 300. The line runs back over itself but counts once, as 30 * 4 plus two round ends of radius
  // 2.
  const std::pair<Figure, float> cases[] = {
      {BoxFigure{{30, 20}}, 600},
      {BoxFigure{{30, 30}, 99}, Pi * 15 * 15},
      {BoxFigure{{30, 20}, 0, 2, Color::Black()}, 26 * 16},
      {PictureFigure{{30, 14}, Disc()}, Pi * 15 * 7},
      {PolygonFigure{{{0, 0}, {30, 0}, {10, 10}, {0, 30}}}, 300},
      {LineFigure{{{0, 0}, {30, 0}, {10, 0}}, 4}, 30 * 4 + Pi * 2 * 2},
  };
  for (const auto& [figure, area] : cases) {
    for (const float angle : {0.f, 0.4f, Pi / 2, Pi}) {
      TestScreen screen;
      screen.Draw({White(figure, Placed({80.3f, 60.2f}, 1.5f, angle))});
      // Dividing by the square of the scale brings the ink back to the figure's own units; 2
      // percent is left for soft edges.
      EXPECT_NEAR(screen.Ink() / (1.5f * 1.5f), area, area * 0.02f) << "figure " << figure.index() << " at " << angle;
    }
  }
}

TEST(Compositor, AHairlineIsOneSharpPixelWhereverItLies) {
  for (const float x : {10.f, 10.3f, 10.5f, 10.9f}) {
    TestScreen screen;
    // The box is 1.25 by 50 pixels on screen; its width has to snap to one whole pixel instead of
    // spreading over two.
    screen.Draw({White(BoxFigure{{1, 40}}, Placed({x, 10}, 1.25f))});
    EXPECT_EQ(screen.InkBounds().Size(), (PixelSize{1, 50})) << x;
    // Exactly 50 means full white in each of the 50 pixels, with no soft edge.
    EXPECT_EQ(screen.Ink(), 50) << x;
  }
}

TEST(Compositor, TintsBlendsAndClips) {
  // Colours are premultiplied, so 0x80808080 is white at half opacity. Stretched to 14 wide, each
  // of the two texels covers 7 pixels.
  const auto texture = std::make_shared<Texture>(
      Texture{.size = {2, 1}, .filterMode = FilterMode::Point, .pixels = {OpaqueWhite, 0x80808080}});
  TestScreen screen;
  screen.Draw({{BoxFigure{{50, 50}}, Color::Hex(0x0000FF), {}, Everywhere},
               {PictureFigure{{14, 10}, texture}, Color::Hex(0xFF0000, 0.8f), {}, {0, 0, 11, 5}}});
  // Red at 0.8 over blue leaves 0.8 * 255 = 204 (CC) red and 51 (33) blue. In the half-opaque
  // texel the opacity is about 0.4, giving 102 (66) and 153 (99).
  EXPECT_EQ(screen.At(6, 4), 0xFFCC0033);
  EXPECT_EQ(screen.At(10, 4), 0xFF660099);
  // The clip ends before column 11 and row 5, so the blue box shows unchanged there.
  EXPECT_EQ(screen.At(11, 4), 0xFF0000FF);
  EXPECT_EQ(screen.At(10, 5), 0xFF0000FF);
}

TEST(Compositor, ALabelSitsInTheMiddleOfItsBox) {
  for (const char* text : {"88", "HOH", "国"}) {
    TestScreen screen;
    // The 80 by 60 box is drawn at twice its size and fills the screen, so its middle is at (80,
    // 60).
    screen.Draw({White(Label(text, {80, 60}), Placed({0, 0}, 2))});
    const PixelRect ink = screen.InkBounds();
    EXPECT_NEAR((ink.left + ink.right) / 2.f, 80, 1) << text;
    EXPECT_NEAR((ink.top + ink.bottom) / 2.f, 60, 1) << text;
  }
}

TEST(Compositor, PaintsOnlyWhatChanged) {
  std::vector<DrawItem> items;
  items.reserve(15);
  // Steps of 10 across keep the boxes 8 wide apart, so a change to one cannot force another to be
  // repainted.
  for (int i = 0; i < 15; ++i) items.push_back(White(BoxFigure{{8, 8}}, Placed(Vec2(i * 10 + 2, i * 7 + 2))));
  TestScreen screen;
  screen.Draw(items);
  EXPECT_TRUE(screen.Draw(items).empty());

  // Removing the first item shifts the index of the rest, yet only its old place and the
  // recoloured last box may be repainted.
  items.erase(items.begin());
  items.back().color = Color::Black();
  const std::vector<PixelRect> painted = screen.Draw(items);
  ASSERT_EQ(painted.size(), 2u);
  // Allows a margin of one pixel around each 8 by 8 box.
  EXPECT_LE(painted[0].Area() + painted[1].Area(), 2 * 10 * 10);
}

TEST(Compositor, AnyRunOfChangesEndsAsAFreshDrawingWould) {
  // A fixed seed makes a failing step repeatable.
  std::mt19937 random(1);
  const auto next = [&](float min, float max) { return std::uniform_real_distribution(min, max)(random); };
  std::vector<DrawItem> items;
  TestScreen screen;
  for (int step = 0; step < 300; ++step) {
    // One to three items are inserted per step, at any depth; the order matters because later
    // items cover earlier ones.
    for (int change = random() % 3; change >= 0; --change) {
      items.insert(items.begin() + random() % (items.size() + 1), RandomItem(random, next));
      if (random() % 3 == 0) std::swap(items[random() % items.size()], items[random() % items.size()]);
      if (items.size() > 14) items.erase(items.begin() + random() % items.size());
    }
    screen.Draw(items);
    // Most steps go on without a settling draw, so that changes also meet rasters that are not
    // sharp yet.
    if (step % 3 != 0) continue;
    screen.Draw(items);
    ASSERT_LE(LargestDifference(screen.pixels, TestScreen::Showing(items)), 2) << "step " << step;
  }
}

TEST(Compositor, AZoomRasterisesLittleAndEndsSharp) {
  const Figure picture = PictureFigure{{70, 70}, Disc()};
  const Figure label = Label("8", {70, 70});
  const auto frameAt = [&](float zoom) {
    return std::vector{White(picture, Placed({0, 0}, zoom)), White(label, Placed({70, 0}, zoom))};
  };
  TestScreen screen;
  // The zoom runs from 1 to 1 + 16 / 32 = 1.5, and the picture rasterised for the first frame has
  // to serve the whole way.
  for (int frame = 0; frame <= 16; ++frame) screen.Draw(frameAt(1 + frame / 32.f));
  EXPECT_EQ(screen.compositor.Pictures().AddedCount(), 1u);
  EXPECT_LE(screen.compositor.Glyphs().AddedCount(), 4u);

  // This repeats the last zoom; the first still frame brings the sharp version, and the one after
  // it has nothing left to paint.
  screen.Draw(frameAt(1.5f));
  EXPECT_EQ(LargestDifference(screen.pixels, TestScreen::Showing(frameAt(1.5f))), 0);
  EXPECT_TRUE(screen.Draw(frameAt(1.5f)).empty());
}

TEST(Compositor, ALargePictureIsSharpenedByAnotherThread) {
  const Figure picture = PictureFigure{{400, 400}, Disc()};
  const std::vector zoomed{White(picture, Placed({0, 0}, 1.5f))};
  TestScreen screen;
  screen.Draw({White(picture, Placed({0, 0}))});
  screen.Draw(zoomed);
  screen.Draw(zoomed);
  // The old raster is still on screen here, while the comparison screen has none to reuse and is
  // sharp from the start. The loop below relies on Draw reporting painted rectangles until the
  // sharp one is in.
  EXPECT_GT(LargestDifference(screen.pixels, TestScreen::Showing(zoomed)), 0);

  while (!screen.Draw(zoomed).empty()) std::this_thread::yield();
  EXPECT_EQ(LargestDifference(screen.pixels, TestScreen::Showing(zoomed)), 0);
  // One raster for the original size and one for the zoomed size; waiting in the loop must not
  // start more.
  EXPECT_EQ(screen.compositor.Pictures().AddedCount(), 2u);
}

TEST(Compositor, WildNumbersStayInsideTheClip) {
  constexpr float Wild[] = {NAN, INFINITY, -INFINITY, 0, -5, 1e-30f, 1e9f, -1e9f, std::numeric_limits<float>::max()};
  std::mt19937 random(2);
  const auto next = [&](float min, float max) {
    // About one number in eight is replaced by a value that is not finite, not positive or far out
    // of range.
    return random() % 8 ? std::uniform_real_distribution(min, max)(random) : Wild[random() % std::size(Wild)];
  };
  TestScreen screen;
  for (int step = 0; step < 1500; ++step) {
    DrawItem item = RandomItem(random, next);
    // Pictures keep their sprite only at every fiftieth step; otherwise the missing sprite is
    // tested.
    if (auto* picture = std::get_if<PictureFigure>(&item.figure))
      picture->sprite = step % 50 ? nullptr : picture->sprite;
    item.clip = {20, 20, 60, 60};
    screen.Draw({item});
    // The clip covers 20 to 79 in both directions and the probes lie one pixel outside each edge.
    // Any colour bit set in one of them survives the OR, so a single comparison covers all four.
    ASSERT_EQ(screen.At(19, 50) | screen.At(80, 50) | screen.At(50, 19) | screen.At(50, 80), Black) << "step " << step;
  }
}

TEST(BitmapCache, DropsTheLongestUnusedBeyondItsBudget) {
  constexpr std::size_t Budget = 500'000;
  BitmapCache cache;
  const auto source = std::make_shared<int>();
  cache.Add({0}, Bitmap({100, 100}));
  cache.Add({1}, Bitmap({100, 100}), source);
  for (std::uintptr_t frame = 2; frame < 100; ++frame) {
    // Looking up key 0 in each frame counts as use and keeps it in the cache. A bitmap takes 100 *
    // 100 * 4 = 40,000 bytes, so at most twelve fit in the budget.
    ASSERT_TRUE(cache.Find({0}));
    cache.Add({frame}, Bitmap({100, 100}));
    cache.EndFrame(Budget);
    ASSERT_LE(cache.Bytes(), Budget);
  }
  EXPECT_FALSE(cache.Find({1}));
  // Dropping the bitmap must also release the cache's share of its source.
  EXPECT_EQ(source.use_count(), 1);
}

}  // namespace
}  // namespace engine
