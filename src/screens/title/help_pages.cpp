/*
 * Holds the content of the help as data: each function returns the plan of one page, and HelpPages
 * puts them in reading order. Figures are written as text, a character for each point, and the
 * help screen takes a board's proportions from its number of rows and the length of its first row.
 * A page here has either figures with a paragraph or a list of entries.
 */
#include "screens/title/help_pages.h"

#include "framework/localize/text_keys.h"

namespace {

// clang-format off
HelpPage Goal() {
  // The five X run diagonally from the lower left to the upper right against four O, which fits X
  // moving first and completing the line.
  return {
      .title = Key::HelpGoalTitle,
      .figures = {
        {Key::HelpFive,
         {".........",
          "......X..",
          "...O.X...",
          "...OXO...",
          "...X.O...",
          "..X......",
          "........."}},
      },
      .text = Key::HelpGoal};
}

HelpPage Opening() {
  // By symmetry the first stone has just two kinds of neighbour, so one straight and one diagonal
  // point stand for all eight. The marks for the third move fill the five by five square round
  // stone 1, less the two stones: 23 points.
  return {
      .title = Key::HelpOpeningTitle,
      .figures = {
        {Key::HelpSecondMove,
         {".......",
          ".......",
          "...++..",
          "...1...",
          ".......",
          ".......",
          "......."}},
        {Key::HelpThirdMove,
         {".......",
          ".+++++.",
          ".++2++.",
          ".++1++.",
          ".+++++.",
          ".+++++.",
          "......."}},
      },
      .text = Key::HelpOpening};
}

HelpPage Threats() {
  return {
      .title = Key::HelpThreatsTitle,
      .figures = {
        {Key::HelpThree,
         {".......",
          ".......",
          ".......",
          ".*XXX*.",
          ".......",
          ".......",
          "......."}},
        {Key::HelpFour,
         {".......",
          ".......",
          ".......",
          "OXXXX*.",
          ".......",
          ".......",
          "......."}},
      },
      .text = Key::HelpThreats};
}

HelpPage FourThree() {
  // The marked point completes a row of four, closed by O on its left, and a column of three at
  // once.
  return {
      .title = Key::HelpFourThreeTitle,
      .figures = {
        {Key::HelpFourThreePoint,
         {".........",
          ".....X...",
          "....OXO..",
          ".OXXX*...",
          "...O.....",
          "....O....",
          "........."}},
      },
      .text = Key::HelpFourThree};
}

HelpPage Doubles() {
  // The small x is where row and column cross, and it counts towards both: three and three, then
  // four and four.
  return {
      .title = Key::HelpForbiddenTitle,
      .figures = {
        {Key::DoubleThree,
         {".......",
          ".......",
          "..XXx..",
          "....X..",
          "....X..",
          ".......",
          "......."}},
        {Key::DoubleFour,
         {".......",
          ".......",
          "OXXXx..",
          "....X..",
          "....X..",
          "....X..",
          "....O.."}},
      },
      .text = Key::HelpForbidden};
}

HelpPage Overline() {
  // Three stones on the left, the small x and two on the right make six in a row, one more than
  // five.
  return {
      .title = Key::Overline,
      .figures = {
        {Key::HelpOverlinePoint,
         {"........",
          "...O.O..",
          ".XXXxXX.",
          "..O..O..",
          "...O...."}},
      },
      .text = Key::HelpOverline};
}

// clang-format on

HelpPage Rules() {
  // No icon is given, which makes the help screen head each entry with its name.
  return {.title = Key::HelpRulesTitle,
          .entries = {{.text = Key::HelpFreeStyle, .name = Key::FreeStyle},
                      {.text = Key::HelpRenju, .name = Key::Renju},
                      {.text = Key::HelpCustom, .name = Key::Custom},
                      {.text = Key::HelpPuzzles, .name = Key::Puzzles}}};
}

HelpPage Controls() {
  return {.title = Key::HelpControlsTitle,
          .entries = {{Key::HelpPlace, "Check"},
                      {Key::HelpUndo, "Undo"},
                      {Key::HelpHint, "Bulb"},
                      {Key::HelpZoom, "ZoomIn"},
                      {Key::HelpResign, "Flag"},
                      {Key::HelpClock, "Clock"}}};
}

}  // namespace

std::vector<HelpPage> HelpPages() {
  // The pager steps in this order and takes its total from the list's length.
  return {Goal(), Controls(), Opening(), Threats(), FourThree(), Doubles(), Overline(), Rules()};
}
