/*
 * Fills polygons and draws lines with smooth edges, by finding how far each pixel is covered and
 * blending the colour by that share. A polygon is done row by row: its edges add up changes of
 * coverage, whose running sum is the coverage itself. A line gathers its strokes in one buffer for
 * the whole clip and is blended once, so that a translucent colour is not doubled where segments
 * meet.
 */
#include "engine/draw/paint/path_painter.h"

#include <cmath>
#include <span>

#include <glm/geometric.hpp>

#include "engine/draw/paint/placement.h"
#include "engine/draw/paint/spans.h"

namespace engine {
namespace {

struct Segment {
  Vec2 from;
  Vec2 to;
};

// A single point makes one segment of no length.
std::vector<Segment> SegmentsOf(const std::vector<Vec2>& points, bool closed, const Affine& toScreen) {
  std::vector<Segment> segments;
  // Four points make three segments, or four if closed. No points make none, so the remainder
  // below never divides by 0.
  const std::size_t count = closed || points.size() < 2 ? points.size() : points.size() - 1;
  segments.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Segment segment{toScreen.Point(points[i]), toScreen.Point(points[(i + 1) % points.size()])};
    // One end that is infinite or not a number would spoil the sums of a whole row.
    if (std::isfinite(glm::distance(segment.from, segment.to))) segments.push_back(segment);
  }
  return segments;
}

// Overlapping parts of a polygon can add up to more than 1, which counts as full.
std::uint8_t ToCoverage(float share) { return static_cast<std::uint8_t>(std::lrint(std::min(1.f, share) * 255)); }

// Adds an edge that crosses the row between x = `a` and `b`, rising or falling by `height`. `changes` holds by how much
// each pixel is more covered than the one to its left, and has one element to spare.
void AddCrossing(std::span<float> changes, float a, float b, float height) {
  // Gives an upright edge some width, so that its slope can be divided out.
  constexpr float Narrowest = 1.f / 256;
  const auto width = static_cast<float>(changes.size() - 1);
  const float left = std::min(a, b);
  const float right = std::max(std::max(a, b), left + Narrowest);
  if (left >= width) return;
  // An edge left of the row covers all of its pixels alike, so the whole change falls on the
  // first.
  if (right <= 0 || right == left) {
    changes[0] += height;
    return;
  }
  const float slope = height / (right - left);
  // The part of the edge before x = 0 has already risen by this much when the row begins.
  if (left < 0) changes[0] -= left * slope;
  for (float x = std::max(left, 0.f); x < std::min(right, width);) {
    const int column = static_cast<int>(x);
    const float next = std::min(right, column + 1.f);
    const float rise = (next - x) * slope;
    // The share of the pixel left of the edge. An upright edge at 2.25 leaves about 0.25 of pixel
    // 2 uncovered, so that pixel gains 0.75 of the height and pixel 3 the remaining 0.25. For the
    // last pixel, that remainder goes to the spare element.
    const float uncovered = (x + next) / 2 - column;
    changes[column] += rise * (1 - uncovered);
    changes[column + 1] += rise * uncovered;
    x = next;
  }
}

// Paints a row from its changes of coverage, and clears them. Between edges, coverage stays the same for long runs.
void PaintChanges(Pixel* row, std::span<float> changes, std::span<std::uint8_t> coverage, Pixel color) {
  float share = 0;
  for (std::size_t x = 0; x < coverage.size();) {
    share += changes[x];
    // The sum is negative for points that run the other way round, and the polygon is filled just
    // the same.
    const std::uint8_t value = ToCoverage(std::abs(share));
    do {
      coverage[x++] = value;
    } while (x < coverage.size() && changes[x] == 0);
  }
  std::ranges::fill(changes, 0);
  BlendCoverage(row, static_cast<int>(coverage.size()), coverage.data(), color);
}

// Raises the coverage of the pixels of `area` to that of a stroke with round ends.
void AddStroke(std::span<std::uint8_t> coverage, const PixelRect& area, const Segment& segment, float thickness) {
  // Half a pixel is added for the smooth edge: at a thickness of 3 the reach is 2, so a pixel
  // centre 1 away from the line is covered in full, one 1.5 away by half, and one 2 away not at
  // all. A line thinner than a pixel is drawn one pixel thick and fainter.
  const float reach = std::max(1.f, thickness) / 2 + 0.5f;
  const float faintness = std::min(1.f, thickness);
  const float length = glm::distance(segment.from, segment.to);
  // A segment of no length has no direction, and any will do for a round dot.
  const Vec2 along = length > 0 ? (segment.to - segment.from) / length : Vec2{1, 0};
  const Affine toStroke = Affine{along, {-along.y, along.x}, segment.from}.Inverse();
  const PixelRect rows = area.Intersection(PixelRect::Around(Rect::Between(segment.from, segment.to).Grown(reach)));
  for (int y = rows.top; y < rows.bottom; ++y) {
    const PixelRect row = CrossingOf({rows.left, y, rows.right, y + 1}, toStroke, Rect{0, 0, length, 0}.Grown(reach));
    for (int x = row.left; x < row.right; ++x) {
      const Vec2 point = toStroke.Point(PixelCenter(x, y));
      // Measured to the nearest point of the segment, which is what rounds the ends.
      const float distance = glm::length(Vec2{point.x - std::clamp(point.x, 0.f, length), point.y});
      std::uint8_t& value = coverage[(y - area.top) * area.Width() + x - area.left];
      // The greater value, not the sum, so that joints are no darker than the rest.
      value = std::max(value, ToCoverage(std::clamp(reach - distance, 0.f, 1.f) * faintness));
    }
  }
}

}  // namespace

void PaintPolygon(const Surface& surface, const PolygonFigure& polygon, Pixel color, const Affine& toScreen) {
  const PixelRect& area = surface.clip;
  const std::vector<Segment> edges = SegmentsOf(polygon.points, true, toScreen);
  std::vector<float> changes(area.Width() + 1);
  std::vector<std::uint8_t> coverage(area.Width());
  for (int y = area.top; y < area.bottom; ++y) {
    for (const Segment& edge : edges) {
      const float enters = std::clamp<float>(edge.from.y, y, y + 1);
      const float leaves = std::clamp<float>(edge.to.y, y, y + 1);
      // Skips edges that miss the row and level ones, for which `xAt` would divide by 0.
      if (enters == leaves) continue;
      const auto xAt = [&](float height) {
        return edge.from.x + (edge.to.x - edge.from.x) * ((height - edge.from.y) / (edge.to.y - edge.from.y)) -
               area.left;
      };
      // The height is signed by direction. An edge going from y = 2.5 to 4 adds 0.5 in row 2 and 1
      // in row 3; the edge on the other side, going back, cancels it.
      AddCrossing(changes, xAt(enters), xAt(leaves), leaves - enters);
    }
    PaintChanges(surface.At(area.left, y), changes, coverage, color);
  }
}

void PaintLine(const Surface& surface, const LineFigure& line, Pixel color, const Affine& toScreen) {
  const PixelRect& area = surface.clip;
  const Vec2 scale = ScaleOf(toScreen);
  std::vector<std::uint8_t> coverage(area.Area());
  for (const Segment& segment : SegmentsOf(line.points, line.closed, toScreen)) {
    AddStroke(coverage, area, segment, line.thickness * std::min(scale.x, scale.y));
  }
  for (int y = area.top; y < area.bottom; ++y) {
    BlendCoverage(surface.At(area.left, y), area.Width(), &coverage[(y - area.top) * area.Width()], color);
  }
}

}  // namespace engine
