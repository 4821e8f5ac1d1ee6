/*
 * Tests helpers that work on plain values: collections, speeds, enum labels, files and texture
 * pools. They mostly report trouble by an empty result, and the tests check that side as closely
 * as the good one. Label lookup and ThrowIf are the exceptions and throw. Where a helper changes
 * the object it is given, the later checks of the same test build on that change.
 */
#include <array>

#include <gmock/gmock.h>

#include "framework/helpers/collections_custom.h"
#include "framework/helpers/ext.h"
#include "framework/helpers/file_custom.h"
#include "framework/helpers/settings_assets.h"
#include "framework/helpers/speed_per_time.h"
#include "framework/helpers/time_custom.h"
#include "support/temporary_folder.h"

namespace {

using namespace Zolv;
using namespace Zolv::CollectionsCustom;
using testing::ElementsAre;
using testing::Pair;

TEST(Collections, MissingElementsCountAsAbsent) {
  using List = std::vector<std::optional<int>>;
  List list{0, std::nullopt, 2};
  // Before the start, on an empty element and past the end all count as absent. The 0 at index 0
  // is a real value and does not.
  for (const int index : {-1, 1, 3}) EXPECT_TRUE(IsNullOrEmpty(&list, index));
  EXPECT_FALSE(IsNullOrExist(&list, 0));
  const std::map<std::string, const List*> map{{"some", &list}, {"none", nullptr}};
  EXPECT_FALSE(IsNullOrEmpty(&map) || IsNullOrEmpty(&map, "some"));
  EXPECT_TRUE(IsNullOrEmpty(&map, "none") && IsNullOrEmpty(&map, "other"));
  // Rows that are all empty make the whole empty, though there are three of them.
  const std::vector<List> emptyRows(3);
  EXPECT_TRUE(IsNullOrEmpty(&emptyRows));

  // An empty list turns into no list at all, and AddCollection then has to make one. The empty
  // element in the middle is dropped on the way.
  std::optional<List> made = ToList(List{});
  EXPECT_FALSE(made);
  EXPECT_THAT(AddCollection(made, ToCollection(list)), ElementsAre(0, 2));
  EXPECT_THAT(*RemoveAtNull(&list), ElementsAre(0, 2));
}

TEST(Collections, PairsNeedAnEvenCount) {
  const std::vector<std::string> pairs{"a", "1", "b", "2"};
  auto map = CollectionToDictionary(pairs);
  // Three items leave "d" without a partner, so the call fails. It must do so before touching the
  // map: "c" does not appear in the next result.
  EXPECT_FALSE(CollectionToDictionary(map, std::array{"c", "3", "d"}));
  EXPECT_THAT(*CollectionToDictionary(map, std::array{"e", "5"}),
              ElementsAre(Pair("a", "1"), Pair("b", "2"), Pair("e", "5")));
  EXPECT_EQ(CollectionToHashtable(std::array{1, 10})->at(1), 10);
  EXPECT_FALSE(CollectionToHashtable(std::array{1, 10, 2}));
}

TEST(SpeedPerTime, TheFirstValueSetsAnEmptyRange) {
  SpeedPerTime open;
  // This call changes the object: -4 becomes the range against which the next two values are
  // measured.
  EXPECT_TRUE(open.RangeDistance(-4));
  EXPECT_FALSE(open.RangeDistance(5));
  EXPECT_FALSE(open.RangeDistance(4, false));

  SpeedPerTime back(2, -10);
  // A distance of -10 over a time of 2 is -5 per unit of time, and half a unit gives -2.5.
  EXPECT_EQ(back.Speed(0.5f), -2.5f);
  EXPECT_FALSE(back.RangeTime(-3));
}

enum class Stone { Black, White };
// Has to stand in the namespace of the enum, where argument-dependent lookup finds it from a
// header included earlier. White is left out to give the test a value without a label.
constexpr auto EnumLabels(Stone) { return std::array{EnumLabelAttribute{Stone::Black, "黒"}}; }

TEST(Ext, AValueWithoutALabelIsAnError) {
  EXPECT_EQ(Ext::ToLabel(Stone::Black), "黒");
  EXPECT_THROW(Ext::ToLabel(Stone::White), std::invalid_argument);
  EXPECT_THROW(Ext::ThrowIf(
                   -1, [](int value) { return value < 0; }, std::range_error("")),
               std::range_error);
}

TEST(FileCustom, OnlyForceEmptiesAFile) {
  const TemporaryFolder folder;
  // Neither folder exists yet, so Create has to make both.
  const std::string path = folder.PathOf("new/folder/file");
  // The stream dies at the end of the statement, which writes the word out before the file is
  // opened again.
  FileCustom::Create(path, false).value() << "kept";
  std::string word;
  EXPECT_TRUE(FileCustom::Create(path, false).value() >> word);
  EXPECT_EQ(word, "kept");
  // Without the second argument the file is emptied, so there is no word to read.
  EXPECT_FALSE(FileCustom::Create(path).value() >> word);
  // A file cannot serve as a folder, and the failure comes back as an empty result.
  EXPECT_FALSE(FileCustom::Create(path + "/below"));
}

TEST(Textures, APoolDecodesTheResourceOfThatName) {
  // One red pixel.
  const std::vector<std::uint8_t> png{
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
      0x0C, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xC9,
      0xFE, 0x92, 0xEF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  // A pool may hold empty entries, which the search steps over. Three bytes that are no picture
  // give no texture, the same answer as an unknown name.
  const SettingsAssets::TextPool texts{{nullptr, std::make_shared<TextResource>(TextResource{"junk", {1, 2, 3}}),
                                        std::make_shared<TextResource>(TextResource{"red", png})}};
  EXPECT_FALSE(texts.GetTexture("junk") || texts.GetTexture("other"));
  const engine::Sprite red = texts.GetTexture("red");
  ASSERT_TRUE(red);
  EXPECT_THAT(red->pixels, ElementsAre(0xFFFF0000));
  EXPECT_EQ(red->filterMode, engine::FilterMode::Trilinear);

  // The pool mixes types, so the search must pass by a number and an empty sprite before it
  // compares names.
  const SettingsAssets::ObjectPool objects{{5, engine::Sprite(), red}};
  EXPECT_EQ(objects.GetTexture(red->name), red);
  EXPECT_FALSE(objects.GetTexture("other"));
}

}  // namespace
