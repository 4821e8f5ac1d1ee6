// What a frame costs to draw. The argument is the window's scale in percent: 450 × 800 and 1215 × 2160 pixels.

#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/draw/compositor.h"

namespace engine {
namespace {

constexpr Vec2 Design{450, 800};
constexpr Color Paper = Color::Hex(0xF4ECDD);
constexpr Color Ink = Color::Hex(0x432711);

// A frame being built in design pixels, and the pixels that it is drawn to.
class Bench {
 public:
  explicit Bench(const benchmark::State& state)
      : scale_(state.range(0) / 100.f),
        size_{static_cast<int>(Design.x * scale_), static_cast<int>(Design.y * scale_)},
        pixels_(size_.width * size_.height) {}

  // Starts a new frame with a box of paper over the whole page, under whatever is added next.
  void Begin() {
    frame_.items.clear();
    Add(BoxFigure{Design}, Paper, {0, 0});
  }

  void Add(Figure figure, Color color, Vec2 at, float zoom = 1) {
    // Zooms about the middle of the page, then scales to the window. At zoom 1.5 the point {8,
    // 170} moves to {225 - 217 × 1.5, 400 - 230 × 1.5} = {-100.5, 55} in design pixels. At zoom 1
    // only the scale is left.
    const Affine toScreen{{scale_ * zoom, 0}, {0, scale_ * zoom}, (Design / 2.f + (at - Design / 2.f) * zoom) * scale_};
    frame_.items.push_back({std::move(figure), color, toScreen, Rect::Between({0, 0}, Design * scale_)});
  }

  void Draw() { compositor_.Draw(frame_, Surface::Over(pixels_.data(), size_, size_.width)); }

  // Invalidating first makes the compositor draw the whole frame again, though the list is the
  // same as last time. A plain Draw lets it profit from what hasn't changed.
  void DrawAll() {
    compositor_.Invalidate();
    Draw();
  }

 private:
  // The order of these three matters: the constructor computes size_ from scale_, and the length
  // of pixels_ from size_.
  float scale_;
  PixelSize size_;
  std::vector<Pixel> pixels_;
  DrawList frame_;
  Compositor compositor_;
};

// Lays out the prefix with 1 to count. The callers do this ahead of their timed loops, so the cost
// of layout stays out of the frames.
std::vector<TextFigure> Numbers(int count, const std::string& prefix, Vec2 box) {
  std::vector<TextFigure> numbers;
  for (int i = 1; i <= count; ++i) {
    numbers.push_back({LayOutText(prefix + std::to_string(i), {.font = {.size = 12, .bold = true}}, box)});
  }
  return numbers;
}

// The shape is pasted between an opening bracket and the fill, so it must be an element's name and
// attributes, without brackets or a fill of its own. The last literal needs its own delimiter
// because the fill contains a bracket followed by a quote, which would end a plain raw string.
Sprite Gradient(const std::string& shape) {
  return Texture::FromSvg(R"(<svg viewBox="0 0 100 100"><defs><radialGradient id="g"><stop stop-color="#EBC683"/>)"
                          R"(<stop offset="1" stop-color="#D9A95F"/></radialGradient></defs><)" +
                          shape + R"svg( fill="url(#g)"/></svg>)svg");
}

void AddBoard(Bench& bench, float zoom) {
  constexpr Vec2 Stone{28, 28};
  // The statics are built by the first call, which each caller makes before its timed loop. Later
  // calls, such as those for every zoomed frame, only fill the list.
  static const Sprite wood = Gradient(R"(rect width="100" height="100" rx="2")");
  static const Sprite stone = Gradient(R"(circle cx="50" cy="50" r="48")");
  static const std::vector<TextFigure> numbers = Numbers(225, "", Stone);
  bench.Begin();
  bench.Add(PictureFigure{{434, 434}, wood}, Color::White(), {8, 170}, zoom);
  for (int i = 0; i < std::ssize(numbers); ++i) {
    // Fifteen to a row: i = 17 is column 2 of row 1, at {15 + 56, 177 + 28} = {71, 205}. The 420
    // pixels of stones leave 7 on each side of the 434 of wood.
    const Vec2 at = Vec2{15, 177} + Vec2(i % 15, i / 15) * Stone;
    bench.Add(PictureFigure{Stone, stone}, Color::White(), at, zoom);
    bench.Add(numbers[i], Ink, at, zoom);
  }
}

// The floor: every pixel written once.
void BlankPage(benchmark::State& state) {
  Bench bench(state);
  bench.Begin();
  for (auto _ : state) bench.DrawAll();
}

void FullBoard(benchmark::State& state) {
  Bench bench(state);
  AddBoard(bench, 1);
  bench.Draw();
  for (auto _ : state) bench.DrawAll();
}

void UnchangedBoard(benchmark::State& state) {
  Bench bench(state);
  AddBoard(bench, 1);
  // Draws the board once outside the timing, so that every timed frame repeats the one before it.
  bench.Draw();
  for (auto _ : state) bench.Draw();
}

void ZoomingBoard(benchmark::State& state) {
  Bench bench(state);
  AddBoard(bench, 1);
  bench.Draw();
  int frame = 0;
  for (auto _ : state) {
    // The zoom climbs from 1 to 1 + 96 / 200 = 1.48 and then drops back to 1, so no two frames in
    // a row are alike. Rebuilding the list is part of the time.
    AddBoard(bench, 1 + ++frame % 97 / 200.f);
    bench.Draw();
  }
}

void DialogOverBoard(benchmark::State& state) {
  Bench bench(state);
  AddBoard(bench, 1);
  // A half-transparent veil, then a soft shadow 8 pixels lower than the panel, then the panel
  // itself in the middle of the page.
  bench.Add(BoxFigure{Design}, Ink.WithAlpha(0.5f), {0, 0});
  bench.Add(BoxFigure{.size = {380, 300}, .cornerRadius = 20, .softness = 18}, Ink.WithAlpha(0.3f), {35, 258});
  bench.Add(BoxFigure{{380, 300}, 20}, Paper, {35, 250});
  bench.Draw();
  for (auto _ : state) bench.DrawAll();
}

void ScrollingTiles(benchmark::State& state) {
  constexpr Vec2 Tile{78, 36};
  const std::vector<TextFigure> titles = Numbers(100, "", {Tile.x, 18});
  const std::vector<TextFigure> captions = Numbers(100, "Moves ", {Tile.x, 18});
  Bench bench(state);
  int frame = 0;
  for (auto _ : state) {
    bench.Begin();
    // Runs from 0 to 19 × 0.7 = 13.3 and starts over. Most steps leave the tiles between whole
    // design pixels.
    const float scroll = ++frame % 20 * 0.7f;
    for (int i = 0; i < 100; ++i) {
      // Five columns and twenty rows: i = 7 is column 2 of row 1, at {186, 40 - scroll}.
      const Vec2 at{16 + i % 5 * 85.f, std::floor(i / 5.f) * 40 - scroll};
      bench.Add(BoxFigure{Tile, 14, 1, Color::Hex(0xE0D2B8)}, Color::Hex(0xFFFBF2), at);
      bench.Add(titles[i], Ink, at);
      bench.Add(captions[i], Ink, at + Vec2{0, 16});
    }
    bench.Draw();
  }
}

void Graph(benchmark::State& state) {
  std::vector<Vec2> points(225);
  for (int i = 0; i < std::ssize(points); ++i) points[i] = {i * 418.f / 224, 150 + 120 * std::sin(i * 0.6f)};
  Bench bench(state);
  bench.Begin();
  bench.Add(LineFigure{points, 2}, Ink, {16, 200});
  // Two corners below the curve turn it into an area. The right one comes first because the points
  // end on the right; the other order would make the outline cross itself.
  points.insert(points.end(), {{418, 300}, {0, 300}});
  bench.Add(PolygonFigure{points}, Ink.WithAlpha(0.2f), {16, 200});
  for (auto _ : state) bench.DrawAll();
}

void BestFitParagraph(benchmark::State& state) {
  // The gap between the two sizes leaves the layout room to shrink the text until it fits the box.
  const TextStyle style{.font = {.size = 18}, .minSize = 8};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        LayOutText("Five stones in a row win. 縦、横、斜めのいずれかに石を五つ並べると勝ちです。", style, {160, 50}));
  }
}

void AtBothScales(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(100)->Arg(270)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BlankPage)->Apply(AtBothScales);
BENCHMARK(FullBoard)->Apply(AtBothScales);
BENCHMARK(UnchangedBoard)->Apply(AtBothScales);
BENCHMARK(ZoomingBoard)->Apply(AtBothScales);
BENCHMARK(DialogOverBoard)->Apply(AtBothScales);
BENCHMARK(ScrollingTiles)->Apply(AtBothScales);
BENCHMARK(Graph)->Apply(AtBothScales);
// Has no scale, because it makes no Bench and never reads the argument.
BENCHMARK(BestFitParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
