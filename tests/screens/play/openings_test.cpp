/*
 * Checks that a third stone and its mirror image map to one opening key, that the key turns back
 * into the unmirrored stone, and that the two second stones together give 26 keys.
 */
#include "screens/play/board/openings.h"

#include <set>

#include <gtest/gtest.h>

namespace {

TEST(Openings, AreNumberedRowByRowAndShareTheirKeyWithTheirMirrorImage) {
  // After a direct second stone the mirror runs along x = 7, so (9, 9) pairs with (5, 9). After a
  // diagonal one x and y change places, so (9, 5) pairs with (5, 9).
  const struct {
    bool isDirect;
    IntVector2 third, mirrored;
    int key;
  } cases[] = {{true, {7, 9}, {7, 9}, 69},  {true, {9, 9}, {5, 9}, 71},  {true, {8, 8}, {6, 8}, 72},
               {true, {9, 7}, {5, 7}, 75},  {true, {9, 5}, {5, 5}, 81},  {false, {9, 9}, {9, 9}, 82},
               {false, {9, 5}, {5, 9}, 86}, {false, {8, 7}, {7, 8}, 87}, {false, {7, 6}, {6, 7}, 90},
               {false, {5, 5}, {5, 5}, 94}};
  for (const auto& each : cases) {
    EXPECT_EQ(Openings::KeyOf(each.isDirect, each.third), each.key);
    EXPECT_EQ(Openings::KeyOf(each.isDirect, each.mirrored), each.key);
    EXPECT_EQ(Openings::ShapeOf(each.key).third, each.third);
  }
}

TEST(Openings, EveryThirdStoneThatIsAllowedMakesOneOfTwentySix) {
  std::set<int> keys;
  for (const IntVector2 second : {Openings::Direct, Openings::Diagonal}) {
    for (const IntVector2 third : AllPoints) {
      const std::optional<int> key = Openings::KeyOf(second == Openings::Direct, third);
      EXPECT_EQ(key.has_value(), Openings::Allows(2, third) && third != Centre && third != second);
      // Mirror images insert the same key, so the set counts shapes and not points.
      if (key) keys.insert(*key);
    }
  }
  EXPECT_EQ(keys.size(), 26);
}

}  // namespace
