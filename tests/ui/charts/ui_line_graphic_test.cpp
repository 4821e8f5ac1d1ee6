/*
 * Checks where UILineGraphic puts the corners of its quads: at a joint, where neighbours share two
 * corners, and for points that coincide.
 */
#include "ui/charts/ui_line_graphic.h"

#include "support/scene_test.h"

namespace {

using engine::Vec2;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<Vec2> CornersOf(std::vector<Vec2> points) {
  UILineGraphic line;
  line.points = std::move(points);
  std::vector<Vec2> corners;
  for (const UILineGraphic::Vertex& vertex : line.Vertices()) corners.push_back(vertex.position);
  return corners;
}

TEST(UILineGraphic, NeighbouringQuadsMeetOnTheNormalOfTheirJoint) {
  // The joint's normal is that of the line between its neighbours: (0, 0) to (30, 40) has the unit
  // normal (-0.8, 0.6), and 10 along it from (30, 0) is (22, 6).
  EXPECT_THAT(CornersOf({{0, 0}, {30, 0}, {30, 40}}),
              ElementsAre(Vec2(0, 10), Vec2(22, 6), Vec2(38, -6), Vec2(0, -10),  //
                          Vec2(22, 6), Vec2(20, 40), Vec2(40, 40), Vec2(38, -6)));
}

TEST(UILineGraphic, ALineWithoutLengthHasNoArea) {
  EXPECT_THAT(CornersOf({{5, 5}}), IsEmpty());
  EXPECT_THAT(CornersOf({{5, 5}, {5, 5}}), Each(Vec2(5, 5)));
}

}  // namespace
