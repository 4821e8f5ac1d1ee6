/*
 * Follows a puzzle from its text form through the flaw checks to the generators and the three
 * shipped tables. Puzzles are built from stones listed in turn, Black first, plus an answer listed
 * ply by ply. ParsePuzzle and ComposePuzzle must undo each other, FindFlaw judges the content, and
 * Fingerprint decides whether two puzzles count as the same. The last tests apply all of these to
 * every shipped item, so changing a rule or the format can fail them without any table having
 * changed.
 */
#include <fstream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "core/positions.h"
#include "core/puzzles/puzzle_maker.h"

namespace {

const std::string Example =
    "// 1,1,000000000000000,000000000000000,000000000000000,000000000000000,000000022000000,000000011000000,"
    "000000021000000,000000210000000,000000000000000,000000000000000,000000000000000,000000000000000,"
    "000000000000000,000000000000000,000000000000000,J:6_";

Puzzle PuzzleOf(std::string_view stonesInTurn, std::string_view answer) {
  Puzzle puzzle{.answer = Points(answer)};
  const Cells cells(Points(stonesInTurn));
  // Replaying through the move log gives each stone its colour by turn, so the order of the text
  // matters and not just its points.
  for (const IntVector2 stone : cells.GetMoveLog()) puzzle.stones[stone] = cells[stone];
  return puzzle;
}

TEST(PuzzleText, ListsRowsFromTheBottom) {
  const Puzzle puzzle = PuzzleOf("75#74#85#84#86#76#77#67", "95");
  // The fifth row, 000000022000000, is y 4 with White at x 7 and 8, that is 74 and 84. J:6 is the
  // tenth column and sixth row, x 9 and y 5, hence 95.
  EXPECT_EQ(ParsePuzzle(Example), puzzle);
  EXPECT_EQ(ComposePuzzle(puzzle, 1), Example);
  EXPECT_EQ(puzzle.LayOut(), Points("75#74#85#84#86#76#77#67"));
  // The list ends at NoMove, so the point after it is not written.
  EXPECT_EQ(ComposeAnswer(std::vector<IntVector2>{{0, 0}, {14, 14}, NoMove, {1, 1}}), "A:1_O:15_");
}

TEST(PuzzleText, RefusesDamage) {
  // Each pair replaces the first match in the example and spoils one thing: a missing part, a
  // short row, an unknown digit, unequal stone numbers, or a point off the board. The last is the
  // smallest int, where subtracting one for a zero-based row would overflow.
  const std::pair<std::string, std::string> edits[] = {{"// 1,", ""},   {"22", "2"},       {"22", "23"},
                                                       {"22", "20"},    {"J:6_", ""},      {"J:6_", "_"},
                                                       {"J:6_", "J:6"}, {"J:6_", "P:6_"},  {"J:6_", "J:0_"},
                                                       {"J:6_", "J:_"}, {"J:6_", "J:16_"}, {"J:6_", "J:-2147483648_"}};
  for (const auto& [from, to] : edits) {
    const std::string text = std::string(Example).replace(Example.find(from), from.size(), to);
    EXPECT_FALSE(ParsePuzzle(text)) << text;
  }
}

TEST(PuzzleChecks, NameEachFlaw) {
  using enum PuzzleFlaw;
  // The first four rows share one layout, so only the answer decides between them. The fifth uses
  // the layout of the text example, where 95 alone already wins and further plies are wrong.
  const struct {
    const char* stones;
    const char* answer;
    PuzzleFlaw flaw;
  } cases[] = {
      {"77#86#78#87#88#97#69#89", "7A#79#58", None},
      {"77#86#78#87#88#97#69#89", "7A#76#58", WrongAnswer},  // not the defender's reply
      {"77#86#78#87#88#97#69#89", "7A", WrongAnswer},        // only a threat
      {"77#86#78#87#88#97#69#89", "86", WrongAnswer},        // taken
      {"75#74#85#84#86#76#77#67", "95#65#A5", WrongAnswer},  // over after one ply
      {"75#86#A6#96#77#A7#87#C7#88#E7#B8#D8", "AA#99#98#A8#76", OutsideLimits},
      {"73#84#64#75#74#A5#76#B5#96#66#47#86#57#67#77#78#87#98", "A7#85#56#65#55", WhiteHasFive},
      {"65#54#95#55#46#86#66#96#76#67#77#97#87#B7#A8#88#99#89", "A9#98#56#36#74", ShorterWin},
  };
  for (const auto& [stones, answer, flaw] : cases) EXPECT_EQ(FindFlaw(PuzzleOf(stones, answer)), flaw) << answer;
}

TEST(PuzzleChecks, FingerprintSeesThroughTurningMirroringAndShifting) {
  const PuzzleFingerprint print = Fingerprint(PuzzleOf("11#21#31#12", ""));
  // The eight pictures are the row and the column, each in both directions and with the odd stone
  // on either side.
  for (const char* same : {"55#65#75#56", "55#45#35#56", "55#65#75#54", "55#45#35#54", "55#56#57#65", "55#54#53#65",
                           "55#56#57#45", "55#54#53#45"}) {
    EXPECT_EQ(Fingerprint(PuzzleOf(same, "")), print) << same;
  }
  // The same four points with colours exchanged between stones, then one stone moved: both must
  // give another print.
  EXPECT_NE(Fingerprint(PuzzleOf("21#11#12#31", "")), print);
  EXPECT_NE(Fingerprint(PuzzleOf("11#21#31#22", "")), print);
}

TEST(ScratchStageGen, FindsAWinWithinTheDepthOrGivesUp) {
  ScratchStageGen generator(20, 3, false);
  std::set<int> depths;
  for (int attempt = 0; attempt < 40; ++attempt) {
    // An empty board means that the generator gave up, so it is skipped.
    const Cells cells = generator.Generate(attempt % 2 == 0);
    if (cells.GetMoveCount() > 0) depths.insert(CheckmateExplorer().Explore(cells, cells.SideToMove(), 3));
  }
  // The side to move also makes the winning move, so depths are odd. Both must turn up, and a
  // board without a win would add a third value and fail.
  EXPECT_THAT(depths, testing::ElementsAre(1, 3));

  generator.Configure(7, 3, false);
  EXPECT_EQ(generator.Generate(false).GetMoveCount(), 0);
}

TEST(PuzzleMaker, NeverRepeatsItself) {
  SeededRandom random;
  // The maker's dice refer to the variable above, so assigning a fresh SeededRandom to it replays
  // the same games. On the second run every puzzle is one the maker already knows, and none is
  // kept.
  PuzzleMaker maker(3, [&](int min, int max) { return random(min, max); });
  const auto playTheSameGames = [&] {
    int kept = 0;
    random = SeededRandom();
    for (int game = 0; game < 20; ++game) kept += maker.Attempt() ? 1 : 0;
    return kept;
  };
  EXPECT_GT(playTheSameGames(), 0);
  EXPECT_EQ(playTheSameGames(), 0);
}

std::vector<std::string> Shipped(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream(TESSIK_SOURCE_DIR "/assets/Puzzles/" + name + ".txt").rdbuf();
  return SplitPuzzleTable(text.str());
}

void ExpectSound(const std::string& name, std::size_t plies) {
  const std::vector<std::string> items = Shipped(name);
  ASSERT_EQ(items.size(), 600U);
  int number = 0;
  std::size_t stones = 0;
  for (const std::string& item : items) {
    const Puzzle puzzle = ParsePuzzle(item).value();
    // Composing again must give the item back exactly, which also checks that numbers run from 1
    // without gaps.
    EXPECT_EQ(ComposePuzzle(puzzle, ++number), item);
    EXPECT_EQ(puzzle.answer.size(), plies) << item;
    EXPECT_EQ(FindFlaw(puzzle), PuzzleFlaw::None) << item;
    // Stones may never get fewer from one item to the next, so each table runs from small layouts
    // to large.
    EXPECT_GE(puzzle.LayOut().size(), stones) << item;
    stones = puzzle.LayOut().size();
  }
}

// Answers start and end with the winner's move, so their lengths are odd: 1, 3 and 5 plies.
TEST(ShippedPuzzles, EasyAreSound) { ExpectSound("Easy", 1); }
TEST(ShippedPuzzles, NormalAreSound) { ExpectSound("Normal", 3); }
TEST(ShippedPuzzles, HardAreSound) { ExpectSound("Hard", 5); }

TEST(ShippedPuzzles, AreAllDifferent) {
  std::set<PuzzleFingerprint> prints;
  for (const char* name : {"Easy", "Normal", "Hard"}) {
    for (const std::string& item : Shipped(name)) prints.insert(Fingerprint(ParsePuzzle(item).value()));
  }
  // Three tables of 600. A copy in any of them, even turned, mirrored or shifted, would merge in
  // the set and lower the sum.
  EXPECT_EQ(prints.size(), 1800U);
}

}  // namespace
