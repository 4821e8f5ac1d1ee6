/*
 * Checks the title screen apart from its prompts: the quit dialog with an offer named by the
 * server, the help, and the buttons a developer gets. Most tests launch the game and tap through
 * it, while the help's diagrams are checked directly against the rules code. SceneFlags are
 * statics that outlast a test, so whoever sets DebugMode has to clear it again.
 */
#include <fstream>
#include <set>

#include "core/puzzles/puzzle.h"
#include "core/rules/board_util.h"
#include "engine/runtime/random.h"
#include "game/game_test.h"
#include "screens/stages/stage_data.h"
#include "screens/title/exit_dialog.h"
#include "screens/title/help_manager.h"
#include "screens/title/help_pages.h"
#include "state/save_data.h"

namespace {

using engine::KeyCode;
using testing::ElementsAre;
using testing::IsEmpty;

// Titles and links are lists parted by ●, and a title belongs to the link at the same position.
// The dialog takes them up when it opens, so call this before pressing Escape.
void StoreOffers(const std::string& japanese, const std::string& other, const std::string& links, int use = 1) {
  ExitDialog::ServerUrlButtonUse2.Set(use);
  ExitDialog::ServerButtonTitleString2.Set(japanese);
  ExitDialog::ServerButtonTitleStringEN2.Set(other);
  ExitDialog::ServerButtonUrlString2.Set(links);
}

TEST_F(Game, TheTitleForgetsTheLastGamesModes) {
  Launch();
  SceneFlags::StageMode = SceneFlags::AfterMode = SceneFlags::KifuMode = true;
  Open("Title");
  Frames();
  EXPECT_FALSE(SceneFlags::StageMode || SceneFlags::AfterMode || SceneFlags::KifuMode);
  EXPECT_FALSE(IsShown("StageModeButton"));
  EXPECT_FALSE(IsShown("GenerateButton"));
}

TEST_F(Game, TheBackKeyOffersToQuit) {
  Launch();
  Press(KeyCode::Escape);
  EXPECT_FALSE(CanTap("PlayButton"));
  Press(KeyCode::Escape);
  EXPECT_FALSE(IsShown("ExitDialog"));

  Press(KeyCode::Escape);
  Tap("ExitDialog/CancelButton");
  WaitUntil([&] { return !IsShown("ExitDialog"); });
  EXPECT_FALSE(engine::Engine::Get().IsQuitting());

  Press(KeyCode::Escape);
  Tap("GameEndButton");
  EXPECT_TRUE(engine::Engine::Get().IsQuitting());
}

TEST_F(Game, TheQuitDialogDrawsOneOfTheServersOffers) {
  Launch();
  // A fixed seed makes the twelve draws repeatable, so both offers are sure to turn up in every
  // run once they have in one.
  engine::Random::Seed(1);
  std::set<std::string> offers;
  for (int opening = 0; opening < 12; ++opening) {
    // The settings may hold line breaks spelled out as a backslash and a letter. In a title they
    // become real breaks; in a link both the spelled-out and the real ones are dropped.
    StoreOffers("一●二", "More\\ngames●News", "https://a.test/\\r\\n●https://b.test/\r\n");
    Press(KeyCode::Escape);
    Tap("UrlButton");
    offers.insert(Label("UrlButton") + " " + links->opened.back());
    Press(KeyCode::Escape);
  }
  EXPECT_THAT(offers, ElementsAre("More\ngames https://a.test/", "News https://b.test/"));
}

TEST_F(Game, TheQuitDialogHidesAnOfferThatIsOffOrIncomplete) {
  // The button needs the switch on and as many titles as links: "One●Two" with a single link hides
  // it, and so does a Japanese list whose pieces are blank.
  const struct {
    const char *japanese, *other, *links;
    int use;
    bool shown;
  } cases[]{
      {"", "", "", 1, true},
      {"一", "One", "https://a.test/", 0, false},
      {"一●二", "One●Two", "https://a.test/", 1, false},
      {"一", "One", "https://a.test/", 1, true},
      {"●", "One●Two", "https://a.test/●https://b.test/", 1, false},
  };
  Launch();
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    StoreOffers(each.japanese, each.other, each.links, each.use);
    Press(KeyCode::Escape);
    EXPECT_EQ(IsShown("UrlButton"), each.shown);
    // Without the offer the two remaining buttons share the row, so one moves and the other grows
    // from 130 to 160.
    EXPECT_EQ(Get("GameEndButton").localPosition.x, each.shown ? 148 : 100);
    EXPECT_EQ(Get("ExitDialog/CancelButton").size.x, each.shown ? 130 : 160);
    if (each.shown) Tap("UrlButton");
    Press(KeyCode::Escape);
  }
  EXPECT_THAT(links->opened, ElementsAre("https://a.test/"));
}

TEST_F(Game, TheHelpsPagesGoRound) {
  Launch();
  Tap("HelpButton");
  Frames();
  EXPECT_EQ(Label("HelpPage"), "Five in a row wins");
  EXPECT_FALSE(CanTap("AccountButton"));
  Tap("PreviousButton");
  EXPECT_EQ(Label("PageText"), "8/8");
  EXPECT_EQ(Label("HelpPage"), "Ways to play");
  // Page 8 and five more would be page 5 if the count carried over; the help returns to page 1
  // instead.
  engine::Find<HelpManager>()->RuleCountChange(5);
  EXPECT_EQ(Label("PageText"), "1/8");

  Press(KeyCode::Escape);
  EXPECT_TRUE(CanTap("PlayButton"));
}

TEST(HelpDiagrams, AgreeWithTheRenjuRule) {
  std::vector<ForbiddenPattern> marked;
  for (const HelpPage& page : HelpPages()) {
    for (const HelpPage::Figure& figure : page.figures) {
      const auto symbolAt = [&](IntVector2 point) {
        constexpr int Margin = 3;
        // A figure's first symbol sits at board point (3, 3). For a point left of or above that,
        // such as x = 2, the difference wraps to a huge unsigned number, fails the bounds check
        // and counts as empty.
        const std::size_t x = point.x - Margin, y = point.y - Margin;
        return y < figure.rows.size() && x < figure.rows[y].size() ? figure.rows[y][x] : '.';
      };
      Cells cells(Rule{.type = RuleType::Renju});
      for (const IntVector2 point : AllPoints) {
        if (symbolAt(point) == 'X' || symbolAt(point) == 'O') cells.Move(point, ColorOf(symbolAt(point) == 'X'));
      }
      for (const IntVector2 point : AllPoints) {
        // A small x marks a point that is forbidden to Black, and a * one that looks similar but
        // is allowed.
        if (symbolAt(point) != 'x' && symbolAt(point) != '*') continue;
        const ForbiddenPattern pattern = BoardUtil::ComputeForbiddenMove(cells, point, CellState::Black);
        EXPECT_EQ(pattern != ForbiddenPattern::None, symbolAt(point) == 'x') << cells.DebugShow();
        if (symbolAt(point) == 'x') marked.push_back(pattern);
      }
    }
  }
  using enum ForbiddenPattern;
  EXPECT_THAT(marked, ElementsAre(DoubleThree, DoubleFour, OverSix));
}

TEST_F(Game, TheTitlesTextsFitInEveryLanguage) {
  Launch();
  InEveryLanguage([&] {
    Open("Title");
    Tap("HelpButton");
    for (std::size_t page = 0; page < HelpPages().size(); ++page) {
      // The first tap leaves page 1, and the last one wraps back to it, so each page is measured
      // once.
      Tap("NextButton");
      EXPECT_THAT(OverflowingTexts(), IsEmpty());
    }
    Tap("Help/BackButton");
    StoreOffers("ほかのゲーム", "More games", "https://a.test/");
    Press(KeyCode::Escape);
    Frames(2);
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
  });
}

TEST_F(Game, ADeveloperOpensAPuzzleBeforeAnyDifficultyIsChosen) {
  SceneFlags::DebugMode = true;
  Launch();
  Tap("StageModeButton");
  WaitForScene("Play");
  PlaceStones(StageData::PuzzleOf(1).value().answer);
  WaitUntil([] { return SaveData::StageClear() == 1; });
  SceneFlags::DebugMode = false;
}

TEST_F(Game, ADeveloperGeneratesPuzzlesThatReadBack) {
  SceneFlags::DebugMode = true;
  Launch();
  // The button is already there after the launch, so the flag can go now, before an ASSERT can
  // leave the test early.
  SceneFlags::DebugMode = false;
  engine::Random::Seed(1);
  std::ifstream file;
  Tap("GenerateButton");
  WaitUntil([&] { return (file = std::ifstream(options.dataFolder + "/_DebugObject/StageData.txt")).is_open(); });

  // A puzzle is a sum of quoted lines, and a blank line ends it.
  std::vector<std::string> items(1);
  for (std::string line; std::getline(file, line);) {
    // Takes what stands between the quotes: in "abc" + the last quote is at 4, so three characters
    // from position 1 are kept.
    if (!line.empty()) items.back() += line.substr(1, line.rfind('"') - 1);
    if (line.ends_with("\",")) items.emplace_back();
  }
  // Three puzzles, and the empty item opened after the last one's closing comma.
  ASSERT_EQ(items.size(), 4);
  for (int number = 1; number <= 3; ++number) {
    const std::optional<Puzzle> puzzle = ParsePuzzle(items[number - 1]);
    ASSERT_TRUE(puzzle) << items[number - 1];
    EXPECT_EQ(ComposePuzzle(*puzzle, number), items[number - 1]);
    ASSERT_EQ(puzzle->answer.size(), 5);

    // An answer turned the other way from its rows would not end in a threat.
    Cells cells = puzzle->Position();
    // The sides take turns, so with five moves the side that begins also places the last stone,
    // whose chains are counted next.
    for (const IntVector2 move : puzzle->answer) ASSERT_TRUE(cells.Move(move, cells.SideToMove()));
    BoardUtil::ComputeChains(cells, CellState::Black, puzzle->answer.back());
    using enum ChainPattern;
    EXPECT_GT(cells.GetChainCount(Four) + cells.GetChainCount(SleepFour) + cells.GetChainCount(Three), 0);
  }
}

}  // namespace
