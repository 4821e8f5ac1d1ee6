#include "engine/draw/paint/box_painter.h"

#include <cmath>

#include "engine/draw/paint/placement.h"
#include "engine/draw/paint/spans.h"

namespace engine {
namespace {

// A radius, border or softness in pixels. A row is shaded along all of it, so it is kept to what a screen could show.
float Bounded(float length) {
  constexpr float Longest = 4096;
  return std::min(std::max(0.f, length), Longest);
}

// The colour of a box at each point. Lengths are in pixels, and a point is given by how far it lies inside the nearer
// of the upright sides and the nearer of the level ones, so that all four corners are the same.
class BoxShader {
 public:
  BoxShader(const BoxFigure& box, const Color& color, Vec2 size, float scale, float opacity)
      : radius_(std::min(Bounded(box.cornerRadius * scale), std::min(size.x, size.y) / 2)),
        border_(box.borderWidth > 0 ? std::max(1.f, std::round(Bounded(box.borderWidth * scale))) : 0),
        fade_(std::max(0.5f, Bounded(box.softness * scale))),
        fill_(Premultiplied(color.WithAlpha(color.a * opacity))),
        rim_(Premultiplied(box.borderColor.WithAlpha(box.borderColor.a * opacity))) {}

  // How far the colour reaches outside the edge, and from how far inside it is the plain fill.
  float Fade() const { return fade_; }
  float FillDepth() const { return border_ + fade_; }
  // Further than this from a side, that side and its corners make no difference.
  float Reach() const { return std::max(radius_, FillDepth()); }

  float Depth(Vec2 inside) const {
    const float x = radius_ - inside.x;
    const float y = radius_ - inside.y;
    return x > 0 && y > 0 ? radius_ - std::sqrt(x * x + y * y) : std::min(inside.x, inside.y);
  }

  // How far inside the upright side a row's colour begins.
  float Start(float insideY) const {
    const float y = std::max(0.f, radius_ - insideY);
    const float outer = radius_ + fade_;
    return radius_ - std::sqrt(std::max(0.f, outer * outer - y * y));
  }

  Pixel At(float depth) const {
    if (depth >= FillDepth()) return fill_;
    const Pixel ofFill = Coverage(depth - border_);
    const Pixel ofRim = Coverage(depth) - ofFill;
    constexpr Pixel Alternate = 0x00FF00FF;
    constexpr Pixel Half = 0x00800080;
    const Pixel even = (fill_ & Alternate) * ofFill + (rim_ & Alternate) * ofRim + Half;
    const Pixel odd = (fill_ >> 8 & Alternate) * ofFill + (rim_ >> 8 & Alternate) * ofRim + Half;
    return (even >> 8 & Alternate) | (odd & ~Alternate);
  }

 private:
  // From 0 to 256. A soft edge is eased, as a blurred one would be.
  Pixel Coverage(float depth) const {
    const float t = std::min(1.f, std::max(0.f, 0.5f + depth * slope_));
    return static_cast<Pixel>((fade_ > 0.5f ? t * t * (3 - 2 * t) : t) * 256);
  }

  float radius_;
  float border_;
  float fade_;
  float slope_ = 0.5f / fade_;
  Pixel fill_;
  Pixel rim_;
};

// One row of an upright box: from either end a gap, then the shaded edge, and one colour between the edges.
struct RowProfile {
  int gap = 0;
  std::vector<Pixel> leftEdge;
  std::vector<Pixel> rightEdge;
  Pixel middle = 0;

  void Shade(const BoxShader& shader, float insideY, int width) {
    gap = static_cast<int>(std::floor(shader.Start(insideY) + 0.5f));
    leftEdge.clear();
    for (int x = gap;; ++x) {
      const float insideX = x + 0.5f;
      const float depth = shader.Depth({insideX, insideY});
      middle = shader.At(depth);
      if (depth >= shader.FillDepth() || insideX >= shader.Reach() || x >= width / 2) break;
      leftEdge.push_back(middle);
    }
    rightEdge.assign(leftEdge.rbegin(), leftEdge.rend());
  }

  void Paint(const Surface& surface, int y, int left, int right) const {
    const auto paintEdge = [&](int x, const std::vector<Pixel>& edge) {
      const int from = std::max(x, surface.clip.left);
      const int to = std::min(x + static_cast<int>(edge.size()), surface.clip.right);
      if (from < to) BlendPixels(surface.At(from, y), to - from, &edge[from - x]);
    };
    const int inset = gap + static_cast<int>(leftEdge.size());
    paintEdge(left + gap, leftEdge);
    paintEdge(right - inset, rightEdge);
    const int from = std::max(left + inset, surface.clip.left);
    const int to = std::min(right - inset, surface.clip.right);
    if (from < to) BlendColor(surface.At(from, y), to - from, middle);
  }
};

// Lines keep their thickness and discs their roundness wherever they are. Other boxes keep their edges, so that
// neighbours meet without a gap.
PixelRect Snap(const Rect& rect) {
  constexpr float ThickestLine = 6;
  const PixelRect bySize = SnapSize(rect);
  if (std::abs(rect.width - rect.height) < 0.01f) return bySize;
  const PixelRect byEdges = PixelRect::Nearest(rect);
  const PixelRect& across = rect.width < ThickestLine ? bySize : byEdges;
  const PixelRect& down = rect.height < ThickestLine ? bySize : byEdges;
  return {across.left, down.top, across.right, down.bottom};
}

Rect ScreenRect(const BoxFigure& box, const Affine& toScreen) {
  return toScreen.Bounds({0, 0, box.size.x, box.size.y});
}

// What is thinner than a pixel is drawn one pixel thick, and that much fainter.
float Faintness(Vec2 size) { return std::min(1.f, size.x) * std::min(1.f, size.y); }

void PaintUpright(const Surface& surface, const BoxFigure& box, const Color& color, const Affine& toScreen) {
  const Rect exact = ScreenRect(box, toScreen);
  const PixelRect rect = Snap(exact);
  const BoxShader shader(box, color, Vec2(rect.Width(), rect.Height()), std::min(toScreen.xAxis.x, toScreen.yAxis.y),
                         Faintness({exact.width, exact.height}));
  static thread_local RowProfile profile;
  float shadedAt = NAN;
  for (int y = surface.clip.top; y < surface.clip.bottom; ++y) {
    const float insideY = std::min(std::min(y - rect.top, rect.bottom - 1 - y) + 0.5f, shader.Reach());
    if (insideY <= -shader.Fade()) continue;
    if (insideY != shadedAt) profile.Shade(shader, insideY, rect.Width());
    shadedAt = insideY;
    profile.Paint(surface, y, rect.left, rect.right);
  }
}

void PaintTurned(const Surface& surface, const BoxFigure& box, const Color& color, const Affine& toScreen) {
  const Vec2 scale = ScaleOf(toScreen);
  const Vec2 exact = box.size * scale;
  const Vec2 half = Vec2{std::max(1.f, exact.x), std::max(1.f, exact.y)} / 2.f;
  const BoxShader shader(box, color, half * 2.f, std::min(scale.x, scale.y), Faintness(exact));
  const Affine toCentered = Affine{{scale.x, 0}, {0, scale.y}, -exact / 2.f} * toScreen.Inverse();
  const Rect painted = Rect::Between(-half, half).Grown(shader.Fade());
  std::vector<Pixel> shades(surface.clip.Width());
  for (int y = surface.clip.top; y < surface.clip.bottom; ++y) {
    const PixelRect row = CrossingOf({surface.clip.left, y, surface.clip.right, y + 1}, toCentered, painted);
    if (row.IsEmpty()) continue;
    for (int x = row.left; x < row.right; ++x) {
      const Vec2 point = toCentered.Point(PixelCenter(x, y));
      shades[x - row.left] = shader.At(shader.Depth(half - Vec2{std::abs(point.x), std::abs(point.y)}));
    }
    BlendPixels(surface.At(row.left, y), row.Width(), shades.data());
  }
}

}  // namespace

void PaintBox(const Surface& surface, const BoxFigure& box, const Color& color, const Affine& toScreen) {
  (IsUpright(toScreen) ? PaintUpright : PaintTurned)(surface, box, color, toScreen);
}

PixelRect OpaquePartOf(const BoxFigure& box, const Color& color, const Affine& toScreen) {
  const Rect exact = ScreenRect(box, toScreen);
  if (!(color.a >= 1) || !IsUpright(toScreen) || box.softness > 0 || exact.width < 1 || exact.height < 1) return {};
  const float inset = std::max({0.f, box.cornerRadius, box.borderWidth}) * toScreen.xAxis.x;
  return inset < exact.width ? Snap(exact).Grown(-static_cast<int>(std::ceil(inset))) : PixelRect{};
}

}  // namespace engine
