/*
 * Lays colours, masks and bitmaps over rows of premultiplied pixels, four at a time. The blending
 * functions hand ForEachQuad a small function that builds four source pixels and ends in Over;
 * only an opaque plain colour is simply filled in. Sampling turns positions into fixed-point
 * numbers, whose upper bits pick a pixel and whose low eight bits weigh it against its neighbour.
 * BlendStretched keeps rows already mixed across, so that a screen row often needs only the mix
 * downwards.
 */
#include "engine/draw/paint/spans.h"

#include <cstring>

namespace engine {
namespace {

// The compiler's portable vectors. Channels are multiplied in 16-bit lanes: first blue and red, then green and alpha.
using Quad = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));

constexpr int QuadSize = 4;

struct Channels {
  Lanes even;
  Lanes odd;
};

inline Channels Split(Quad pixels) { return {Lanes(pixels) & 0xFF, Lanes(pixels) >> 8}; }

// The same factor for all channels of a pixel.
inline Channels Uniform(Quad factors) {
  // Copies the factor into both 16-bit halves of its pixel, so it must itself fit in 16 bits.
  const auto lanes = Lanes(factors | factors << 16);
  return {lanes, lanes};
}

// Factors run from 0 to 255, and products are rounded exactly.
inline Quad Multiply(Quad pixels, Channels factors) {
  const Channels channels = Split(pixels);
  // Adding 128 and then the sum's own upper byte divides by 255 with rounding: 255 * 128 + 128 is
  // 32768, plus 128 is 32896, and the upper byte is 128. The largest sum, 65407, still fits a
  // lane.
  const Lanes even = channels.even * factors.even + 128;
  const Lanes odd = channels.odd * factors.odd + 128;
  // The odd channels belong in the upper bytes, so they are masked where they stand instead of
  // shifted down.
  return Quad((even + (even >> 8)) >> 8 | ((odd + (odd >> 8)) & 0xFF00));
}

// The shifted complement is 255 minus the source's alpha. No channel of a premultiplied source
// exceeds its alpha, so the sums stay within 255 and never carry into the next channel.
inline Quad Over(Quad source, Quad below) { return source + Multiply(below, Uniform(~source >> 24)); }

// Weights run from 0 to 256.
inline Channels Mix(Channels from, Channels to, Lanes weights) {
  // A negative difference wraps around in its unsigned lane, but the total wraps back, as the true
  // value lies between 128 and 65408. From 200 to 100 at weight 64: 51200 - 6400 + 128, shifted by
  // 8, is 175.
  return {((from.even << 8) + (to.even - from.even) * weights + 128) >> 8,
          ((from.odd << 8) + (to.odd - from.odd) * weights + 128) >> 8};
}

inline Quad Repeated(Pixel pixel) { return Quad{} + pixel; }

// Fewer than four values are read one by one, which is quicker than a copy of unknown length.
template <typename Value>
inline Quad Load(const Value* values, int count) {
  if (count == QuadSize) return Quad{values[0], values[1], values[2], values[3]};
  // Needs at least one value. Lanes past the end are zero.
  return Quad{values[0], count > 1 ? values[1] : 0u, count > 2 ? values[2] : 0u, 0};
}

// Replaces a row by `blend(below, index, count)`, where count is 4 except at the row's end.
template <typename Blend>
inline void ForEachQuad(Pixel* row, int count, Blend blend) {
  int index = 0;
  for (; index + QuadSize <= count; index += QuadSize) {
    Quad quad;
    // Copied because a row may start at an address that isn't a multiple of 16.
    std::memcpy(&quad, row + index, sizeof quad);
    quad = blend(quad, index, QuadSize);
    std::memcpy(row + index, &quad, sizeof quad);
  }
  const int rest = count - index;
  if (rest <= 0) return;
  // Ten pixels make two full rounds and a rest of two. Only those two are written back, so nothing
  // past the row changes. `index` is a multiple of four here too, which StretchedRows relies on.
  const Quad quad = blend(Load(row + index, rest), index, rest);
  row[index] = quad[0];
  if (rest > 1) row[index + 1] = quad[1];
  if (rest > 2) row[index + 2] = quad[2];
}

// Coordinates in 256ths of a pixel from the middle of the bitmap's frame, and never past the frame's other side.
inline Quad Coordinates(float start, float step, Floats steps, int length) {
  // At the limit the whole part is `length`, the last pixel of the bitmap, and its right neighbour
  // is still in the frame.
  const Floats limit = Floats{} + (length * 256.f + 255);
  // Position 0.5, the centre of the first pixel, becomes 256: one whole pixel in from the frame's,
  // with weight 0.
  Floats position = (start + 0.5f + step * steps) * 256 + 0.5f;
  // NaN fails this comparison and becomes 0, so it must come before the conversion to integers.
  position = position > 0 ? position : Floats{};
  position = position < limit ? position : limit;
  return Quad(__builtin_convertvector(position, Ints));
}

// The pixels at four offsets and those to their right, mixed.
inline Channels MixNeighbours(const Pixel* pixels, Quad offsets, Lanes weights) {
  using Pairs = std::uint64_t __attribute__((vector_size(16)));
  const auto pair = [&](int lane) {
    std::uint64_t both = 0;
    // Reads a pixel and its right neighbour in one go, so an offset may be no further than one
    // short of the end of the memory.
    std::memcpy(&both, pixels + offsets[lane], sizeof both);
    return both;
  };
  const auto first = Quad(Pairs{pair(0), pair(1)});
  const auto second = Quad(Pairs{pair(2), pair(3)});
  // Even places hold the left pixels and odd places the right ones.
  return Mix(Split(__builtin_shufflevector(first, second, 0, 2, 4, 6)),
             Split(__builtin_shufflevector(first, second, 1, 3, 5, 7)), weights);
}

inline Quad Tinted(Channels channels, Pixel tint) {
  const auto pixels = Quad(channels.even | channels.odd << 8);
  return tint == OpaqueWhite ? pixels : Multiply(pixels, Split(Repeated(tint)));
}

// Two neighbouring rows of a bitmap, stretched across some columns of the screen.
class StretchedRows {
 public:
  // Must come before MoveTo and Between. Works out once which pixels each screen column mixes, as
  // that is the same for all rows. Keeps a pointer to the bitmap, which must outlive the walk.
  void Start(const Bitmap& bitmap, const Affine& toBitmap, int left, int count) {
    bitmap_ = &bitmap;
    top_ = None;
    // Rounded up: ten pixels take three columns, and the spare lanes are never written to the
    // screen.
    columns_.resize((count + QuadSize - 1) / QuadSize);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const Floats centers = Floats{0.5f, 1.5f, 2.5f, 3.5f} + static_cast<float>(left + static_cast<int>(i) * QuadSize);
      const Quad x = Coordinates(toBitmap.origin.x, toBitmap.xAxis.x, centers, bitmap.Size().width);
      columns_[i].offsets = x >> 8;
      columns_[i].weights = Uniform(x & 0xFF).even;
    }
  }

  void MoveTo(int top) {
    if (top == top_) return;
    // One row further down, the old lower row becomes the upper one and a single push is enough.
    // After Start, None + 1 is -2, which no row asked for equals, as they begin at -1; so both
    // rows are pushed.
    if (top != top_ + 1) Push(top);
    Push(top + 1);
    top_ = top;
  }

  Channels Between(int index, Lanes weights) const {
    // Expects the first index of a group of four, as ForEachQuad gives it.
    const Column& column = columns_[static_cast<unsigned>(index) / QuadSize];
    return Mix(column.upper, column.lower, weights);
  }

 private:
  static constexpr int None = -3;  // No row, nor next to one.

  struct Column {
    Quad offsets;
    Lanes weights;
    Channels upper;
    Channels lower;
  };

  void Push(int row) {
    // Offsets count from the frame's pixel, one to the left of the row.
    const Pixel* pixels = bitmap_->Row(row) - 1;
    for (Column& column : columns_) {
      column.upper = column.lower;
      column.lower = MixNeighbours(pixels, column.offsets, column.weights);
    }
  }

  const Bitmap* bitmap_ = nullptr;
  std::vector<Column> columns_;
  int top_ = None;
};

}  // namespace

void BlendColor(Pixel* row, int count, Pixel color) {
  // Clear colour adds nothing and hides nothing.
  if (color == 0) return;
  if (IsOpaque(color)) {
    std::fill_n(row, count, color);
    return;
  }
  ForEachQuad(row, count, [source = Repeated(color)](Quad below, int, int) { return Over(source, below); });
}

void BlendCoverage(Pixel* row, int count, const std::uint8_t* coverage, Pixel color) {
  ForEachQuad(row, count, [&](Quad below, int index, int length) {
    const std::uint8_t* values = coverage + index;
    // Skips blending where the mask is empty. The length is tested first, since a shorter rest has
    // no fourth value to read.
    if (length == QuadSize && (values[0] | values[1] | values[2] | values[3]) == 0) return below;
    return Over(Multiply(Repeated(color), Uniform(Load(values, length))), below);
  });
}

void BlendPixels(Pixel* row, int count, const Pixel* source, Pixel tint) {
  if (tint == OpaqueWhite) {
    ForEachQuad(row, count,
                [source](Quad below, int index, int length) { return Over(Load(source + index, length), below); });
    return;
  }
  ForEachQuad(row, count, [source, factors = Split(Repeated(tint))](Quad below, int index, int length) {
    return Over(Multiply(Load(source + index, length), factors), below);
  });
}

void BlendSamples(Pixel* row, int count, const Bitmap& bitmap, Vec2 start, Vec2 step, Pixel tint) {
  // The frame's top left pixel, where Coordinates starts counting.
  const Pixel* corner = bitmap.Row(-1) - 1;
  const auto stride = static_cast<std::uint32_t>(bitmap.Stride());
  const PixelSize size = bitmap.Size();
  ForEachQuad(row, count, [=](Quad below, int index, int) {
    // Positions are worked out from the index rather than added up, so rounding errors don't pile
    // up along the row.
    const Floats steps = Floats{0, 1, 2, 3} + static_cast<float>(index);
    const Quad x = Coordinates(start.x, step.x, steps, size.width);
    const Quad y = Coordinates(start.y, step.y, steps, size.height);
    const Quad offsets = (y >> 8) * stride + (x >> 8);
    const Lanes across = Uniform(x & 0xFF).even;
    const Channels mixed = Mix(MixNeighbours(corner, offsets, across), MixNeighbours(corner + stride, offsets, across),
                               Uniform(y & 0xFF).even);
    return Over(Tinted(mixed, tint), below);
  });
}

void BlendStretched(const Surface& surface, const Bitmap& bitmap, const Affine& toBitmap, Pixel tint) {
  static thread_local StretchedRows kept;  // For its memory: a frame may stretch a thousand glyphs.
  StretchedRows& rows = kept;
  const PixelRect& area = surface.clip;
  rows.Start(bitmap, toBitmap, area.left, area.Width());
  for (int y = area.top; y < area.bottom; ++y) {
    // Only the scales and the origin of `toBitmap` are used, so it must not turn or skew.
    const Quad down = Coordinates(toBitmap.origin.y, toBitmap.yAxis.y, Floats{} + (y + 0.5f), bitmap.Size().height);
    // Coordinates counts rows from the frame, while Bitmap::Row calls the frame's row -1.
    rows.MoveTo(static_cast<int>(down[0] >> 8) - 1);
    ForEachQuad(surface.At(area.left, y), area.Width(),
                [&rows, tint, weights = Uniform(down & 0xFF).even](Quad below, int index, int) {
                  return Over(Tinted(rows.Between(index, weights), tint), below);
                });
  }
}

}  // namespace engine
