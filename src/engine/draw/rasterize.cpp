/*
 * Makes a bitmap of a given size from a texture, by drawing its SVG or by resampling its pixels.
 * Resampling first works out, for each axis, which source pixels count towards each result pixel
 * and how much, then applies these weights down and across. At the end the rows that are opaque
 * throughout are noted.
 */
#include "engine/draw/rasterize.h"

#include <array>
#include <cmath>

#include "engine/draw/svg.h"
#include "engine/sdl/image_codec.h"

namespace engine {
namespace {

// The source pixels that make up one pixel of the result, along one axis.
struct Taps {
  // The weights belong to consecutive source pixels from this one on.
  int first = 0;
  std::vector<float> weights;
};

// A tent as wide as a pixel of the coarser side: it interpolates when enlarging and averages when shrinking.
std::vector<Taps> TapsFor(int from, int to, FilterMode filter) {
  const float ratio = static_cast<float>(from) / to;
  // Never below one source pixel, or an enlarged picture would have points that no source pixel
  // reaches.
  const float radius = std::max(1.f, ratio);
  std::vector<Taps> all(to);
  for (int i = 0; i < to; ++i) {
    const float center = (i + 0.5f) * ratio;
    Taps& taps = all[i];
    if (filter == FilterMode::Point) {
      taps = {std::min(from - 1, static_cast<int>(center)), {1}};
      continue;
    }
    // The first source pixel whose centre lies within the tent. Shrinking 4 to 2, the first result
    // has centre 1 and radius 2: pixels 0, 1 and 2 weigh 1.5, 1.5 and 0.5.
    taps.first = std::max(0, static_cast<int>(std::lround(center - radius)));
    float total = 0;
    for (int source = taps.first; source < from && source + 0.5f < center + radius; ++source) {
      total += taps.weights.emplace_back(radius - std::abs(source + 0.5f - center));
    }
    // Makes the weights add up to 1 even where the picture's edge cuts the tent, so edges don't
    // darken.
    for (float& weight : taps.weights) weight /= total;
  }
  return all;
}

// The stride chooses the direction: a row's width walks down a column, 1 walks along a row.
// Weights are positive and add up to 1, so a channel can't leave 0 to 255.
Pixel Mix(const Pixel* source, std::ptrdiff_t stride, const Taps& taps) {
  std::array<float, sizeof(Pixel)> sums{};
  for (std::size_t tap = 0; tap < taps.weights.size(); ++tap) {
    const Pixel pixel = source[(taps.first + tap) * stride];
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += (pixel >> 8 * i & 0xFF) * taps.weights[tap];
  }
  Pixel mixed = 0;
  for (std::size_t i = 0; i < sums.size(); ++i) mixed |= static_cast<Pixel>(std::lrint(sums[i])) << 8 * i;
  return mixed;
}

void Resample(const Texture& texture, Bitmap& bitmap) {
  const PixelSize from = texture.size;
  const PixelSize to = bitmap.Size();
  const std::vector<Taps> across = TapsFor(from.width, to.width, texture.filterMode);
  const std::vector<Taps> down = TapsFor(from.height, to.height, texture.filterMode);
  std::vector<Pixel> row(from.width);
  for (int y = 0; y < to.height; ++y) {
    // Collapses the source rows into one row of the source's width, which the next loop then mixes
    // across.
    for (int x = 0; x < from.width; ++x) row[x] = Mix(&texture.pixels[x], from.width, down[y]);
    for (int x = 0; x < to.width; ++x) bitmap.Row(y)[x] = Mix(row.data(), 1, across[x]);
  }
}

}  // namespace

Bitmap Rasterize(const Texture& texture, PixelSize size) {
  Bitmap bitmap(size);
  if (!texture.svg.empty()) {
    // The surface starts inside the clear frame but steps by the full stride, so the frame stays
    // clear.
    DrawSvg(StretchedSvg(texture.svg, size), Surface::Over(bitmap.Row(0), size, bitmap.Stride()));
  } else if (const PixelRect all{0, 0, texture.size.width, texture.size.height};
             !all.IsEmpty() && std::ssize(texture.pixels) >= all.Area()) {
    Resample(texture, bitmap);
  }
  for (int y = 0; y < size.height; ++y) {
    // Must come after drawing, since it reads the finished pixels.
    bitmap.opaqueRows.push_back(std::all_of(bitmap.Row(y), bitmap.Row(y) + size.width, IsOpaque));
  }
  return bitmap;
}

}  // namespace engine
