/*
 * Checks the text helpers: cutting and joining strings, filling records from XML, and breaking
 * Japanese lines. The string and XML tests need no scene, while the line breaking is measured on a
 * real label with a font. Much of the input is multibyte, so counting bytes instead of characters
 * would fail.
 */
#include "framework/helpers/hyphenation_jpn.h"
#include "framework/helpers/string_custom.h"
#include "framework/helpers/xml_object.h"
#include "support/scene_test.h"

namespace {

using namespace Zolv::StringCustom;
using Texts = std::vector<std::string>;

TEST(StringCustom, SubstringsCountCharactersAndGiveWhatThereIs) {
  EXPECT_EQ(SubstringLeft("abc", 5), "abc");
  EXPECT_EQ(SubstringLeft("五目並べ", 2), "五目");
  EXPECT_EQ(SubstringRight("{五目}", 2), "目}");
  EXPECT_EQ(SubstringRight("", 1), "");
  // Positions start at 1, so 2 means the "b". A length beyond the end is cut, and a start beyond
  // it gives an empty text.
  EXPECT_EQ(SubstringMiddle("abcdef", 2, 3), "bcd");
  EXPECT_EQ(SubstringMiddle("abcdef", 5, 9), "ef");
  EXPECT_EQ(SubstringMiddle("abc", 4), "");
}

TEST(StringCustom, JoinsComparesAndReplaces) {
  EXPECT_EQ(Append("a", Texts{"b", "", "c"}), "abc");
  // Either an empty first text or an empty list makes the whole result empty.
  EXPECT_EQ(Append("", Texts{"b"}) + Append("a", Texts{}), "");
  // The number is left out, as only texts are joined.
  EXPECT_EQ(Append(std::vector<std::any>{"a", 1, std::string("b")}), "ab");
  EXPECT_TRUE(CompareLikeSize("Renju Ход", "RENJU хОД"));
  EXPECT_FALSE(CompareLikeSize("a\xFF", "b\xFF"));
  EXPECT_FALSE(HasString("abc", ""));
  // An empty value leaves its mark standing, so "#1" stays.
  EXPECT_EQ(OrderReplace("#0-#1-#2-#0", Texts{"x", "", "#2"}), "x-#1-#2-x");
  // Needs eleven values so that "#10" exists: it must become K, not B followed by a 0.
  EXPECT_EQ(OrderReplace("#1 #10, #1#10#1", Texts{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}), "B K, BKB");
}

struct Club {
  std::string name;
  // No input of the tests sets -1, so finding it shows that an absent field keeps its default.
  int founded = -1;
  bool open = false;
  std::vector<float> rates;
  std::vector<Club> branches;

  void ReadXml(const Zolv::XmlElement& xml) {
    xml.Field("Name", name);
    xml.Field("Founded", founded);
    xml.Field("Open", open);
    xml.Field("Rates", rates);
    xml.Field("Branches", branches);
  }
};

TEST(XmlObject, FillsNestedRecords) {
  // A field may come as an attribute, like Open, or as an element, like Name. Unknown elements are
  // skipped, and blanks around a number are ignored.
  const auto club = ToXmlObject<Club>(
      "<?xml version='1.0'?><Club Open='true'><Name>黒 &amp; 白</Name><Unknown/><Rates><r>0.5</r><r>2</r></Rates>"
      "<Branches><Club><Founded> 1899 </Founded></Club></Branches></Club>");
  EXPECT_EQ(club.name, "黒 & 白");
  EXPECT_EQ(club.founded, -1);
  EXPECT_TRUE(club.open);
  EXPECT_THAT(club.rates, testing::ElementsAre(0.5f, 2));
  EXPECT_EQ(club.branches.at(0).founded, 1899);
}

TEST(XmlObject, RefusesWhatItCannotRead) {
  // Opens 100,000 elements and closes them again, which is well-formed but far too deep.
  std::string deep;
  for (const char* tag : {"<a>", "</a>"}) {
    for (int i = 0; i < 100'000; ++i) deep += tag;
  }
  // The ten-digit year does not fit an int, and "12x" is a number with something left over.
  for (const std::string& xml :
       Texts{"", "<Club>", "<Club Founded='12x'/>", "<Club Founded='9999999999'/>", "<Club Open='yes'/>", deep}) {
    EXPECT_THROW(ToXmlObject<Club>(xml), Zolv::XmlError) << xml.substr(0, 40);
  }
}

using Hyphenation = SceneTest;

TEST_F(Hyphenation, BreaksWhereJapaneseAllows) {
  auto& label = Spawn<engine::Text>();
  // Room for four full-width characters, with a tenth of one to spare for rounding.
  label.Owner().size.x = 4.1f * label.style.font.size;
  auto& hyphenation = label.Owner().Add<HyphenationJpn>();
  // Four characters fit, but a full stop may not begin a line nor an opening bracket end one, so
  // the break moves forward. A Latin word stays whole, tags take no width, and a line break
  // already in the text starts the count again.
  for (const auto& [text, wrapped] :
       {std::pair{"五目並べ。次", "五目並\nべ。次"},
        {"黒石は「先手」", "黒石は\n「先手」"},
        {"黒石はRenju15", "黒石は\nRenju15"},
        {"<b>黒石</b><color=red>白石</color>\n\n五", "<b>黒石</b><color=red>白石</color>\n\n五"},
        {"<i>黒石</i>白石五", "<i>黒石</i>白石\n五"}}) {
    hyphenation.text = text;
    Frames();
    EXPECT_EQ(label.text, wrapped);
  }
}

}  // namespace
