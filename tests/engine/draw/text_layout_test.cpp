/*
 * Lays out short texts and checks where lines break, which font size is chosen, where an ellipsis
 * goes and where lines are placed. At size 10 a Han character or kana is 10 wide, so most expected
 * breaks can be worked out by counting characters. The last tests check that the script selects
 * the glyph forms and that a missing font is replaced.
 */
#include "engine/draw/text_layout.h"

#include <gmock/gmock.h>

#include "engine/draw/font_finder.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

constexpr Font Ten{.size = 10};  // Han characters and kana are then 10 wide.

Texts LinesOf(const std::shared_ptr<const TextLayout>& layout) {
  Texts lines;
  for (const TextLayout::Line& line : layout->lines) lines.push_back(line.text);
  return lines;
}

TEST(TextLayout, BreaksLinesAsEachLanguageDoes) {
  // At width 40 four characters fit, but a full stop may not begin a line, so ち moves down with
  // it; an opening bracket may not end one. Words stay whole unless they are wider than the line,
  // like the run of zeros. Even at width 0 each line takes one character, so the layout comes to
  // an end.
  const struct {
    const char* text;
    float width;
    Texts lines;
  } cases[] = {
      {"five in a  row", MeasureText("five in a", Ten), {"five in a", "row"}},
      {"one\r\n\ntwo", 100, {"one", "", "two"}},
      {"五目並べです", 40, {"五目並べ", "です"}},
      {"黒の勝ち。白", 40, {"黒の勝", "ち。白"}},
      {"禁手は「三三」", 40, {"禁手は", "「三三」"}},
      {"今日のゲーム", 40, {"今日の", "ゲーム"}},
      {"等级Level15完成", 45, {"等级", "Level15", "完成"}},
      {"오목 게임을 시작", 45, {"오목", "게임을", "시작"}},
      {"a 0000000000 b", MeasureText("0000", Ten), {"a", "0000", "0000", "00 b"}},
      {"五目 ", 0, {"五", "目"}},
      {"a\xFF\xE4\xBA", 100, {"a\uFFFD\uFFFD"}},
      {"", 100, {""}},
  };
  for (const auto& [text, width, lines] : cases)
    EXPECT_EQ(LinesOf(LayOutText(text, {Ten, Align::Left}, {width, 100})), lines);
  // Pieces keep their spaces and invalid bytes as they are, whereas a laid out line shows U+FFFD
  // instead.
  EXPECT_THAT(UnbreakablePieces("a\xE4 五、目\xF0"), ElementsAre("a\xE4 ", "五、", "目", "\xF0"));
}

TEST(TextLayout, CentredLinesAreBalanced) {
  // Filling each line would give five characters and then one; balancing gives three and three.
  EXPECT_THAT(LinesOf(LayOutText("一二三四五六", {Ten, Align::Center}, {50, 100})), ElementsAre("一二三", "四五六"));
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
  const TextStyle style{.font = {.size = 20}, .minSize = 8};
  EXPECT_EQ(LayOutText("五目並べ", style, {80, 24})->font.size, 20);
  // Four characters in 60 units leave 15 for each.
  EXPECT_EQ(LayOutText("五目並べ", style, {60, 24})->font.size, 15);
  // The word is made smaller before it is split.
  EXPECT_THAT(LinesOf(LayOutText("Statistics", style, {60, 100})), ElementsAre("Statistics"));

  const auto tooLong = LayOutText("五目並べ", style, {20, 10});
  // Even at the minimum of 8 the text is 32 wide in a box of 20, so it is reported as overflowing.
  EXPECT_EQ(tooLong->font.size, 8);
  EXPECT_TRUE(tooLong->overflows);
}

TEST(TextLayout, WhatIsCutEndsInAnEllipsis) {
  const auto wrapped = LayOutText("一二三四五六七八九十", {.font = Ten, .ellipsis = true}, {40, 30});
  // Lines are 14 apart, so two fit in 30; the ellipsis takes the place of the fourth character in
  // the last one.
  EXPECT_THAT(LinesOf(wrapped), ElementsAre("一二三四", "五六七…"));
  EXPECT_TRUE(wrapped->overflows);

  const TextStyle oneLine{.font = Ten, .wrap = false, .ellipsis = true};
  // Three characters and the ellipsis take 40 of the 45 units. A line is kept although the box is
  // only 5 high.
  EXPECT_THAT(LinesOf(LayOutText("一二三四五", oneLine, {45, 5})), ElementsAre("一二三…"));
  EXPECT_THAT(LinesOf(LayOutText("一二三四五", oneLine, {50, 12})), ElementsAre("一二三四五"));
}

TEST(TextLayout, AlignsToTheFarCorner) {
  const auto layout = LayOutText("五目\n五", {Ten, Align::Right, VerticalAlign::Bottom}, {100, 50});
  // Two characters are 20 wide, so the line starts at 100 - 20 = 80, and the single one at 90.
  EXPECT_FLOAT_EQ(layout->lines[0].origin.x, 80);
  EXPECT_FLOAT_EQ(layout->lines[1].origin.x, 90);
  EXPECT_NEAR(layout->lines[1].origin.y, 48, 1);
  EXPECT_FLOAT_EQ(layout->lines[1].origin.y - layout->lines[0].origin.y, 14);
}

TEST(TextLayout, EachScriptHasItsOwnForms) {
  const auto glyphIn = [](Script script) {
    // The same code point is drawn differently in each region, so the glyph numbers have to
    // differ.
    return LayOutText("骨", {.script = script}, {50, 50})->lines[0].glyphs.at(0).id;
  };
  EXPECT_NE(glyphIn(Script::Japanese), glyphIn(Script::SimplifiedChinese));
  EXPECT_NE(glyphIn(Script::SimplifiedChinese), glyphIn(Script::TraditionalChinese));
}

TEST(FontFinder, NamesAMissingFontOnceAndOffersAnother) {
  Texts log;
  SetLogSink([&](LogLevel, std::string_view line) { log.emplace_back(line); });
  EXPECT_TRUE(FindFont("Noto Serif CJK KR", true));
  EXPECT_TRUE(FindFont("No Such Face", false));
  EXPECT_TRUE(FindFont("No Such Face", true));
  // The sink refers to the local `log`, so it has to be removed before the test ends.
  SetLogSink({});
  EXPECT_THAT(log, ElementsAre(testing::HasSubstr("No Such Face")));
}

}  // namespace
}  // namespace engine
