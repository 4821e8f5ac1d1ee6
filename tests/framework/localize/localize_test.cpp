/*
 * Follows the language from the device's country or the stored choice to the texts, pictures and
 * dates on screen. The choice is stored, SetLanguage turns it into the current language, and
 * labels and images pick it up on a later frame. Most tests read the shipped language file, one
 * writes a small file of its own, and the last checks the shipped file line by line against the
 * key names in the source.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "core/text/fields.h"
#include "engine/runtime/resources.h"
#include "framework/localize/image_localize.h"
#include "framework/localize/local_date.h"
#include "framework/localize/localize_data.h"
#include "framework/localize/text_keys.h"
#include "framework/localize/text_localize.h"
#include "support/scene_test.h"
#include "support/temporary_folder.h"

namespace {

using enum LocalizeManager::LANGUAGE;

// The table of texts is static and would outlive a test. It is cleared on both sides, so a table
// read from a temporary folder never serves another test.
class Localize : public SceneTest {
 protected:
  Localize() { LocalizeManager::KeyDictionary.clear(); }
  ~Localize() override { LocalizeManager::KeyDictionary.clear(); }

  // Storing alone changes nothing on screen: SetLanguage has to follow to work out the current
  // language.
  static void Choose(int language) {
    LocalizeManager::Language.Set(language);
    LocalizeManager::SetLanguage();
  }
};

TEST_F(Localize, ADateIsWrittenAsTheDevicesCountryDoes) {
  // Only the date part depends on the country. The time is the same for each, with 24 hours and
  // leading zeros.
  const std::pair<const char*, std::string> dates[] = {
      {"JP", "2026/03/04"}, {"KR", "2026-03-04"}, {"US", "03/04/2026"}, {"DE", "04.03.2026"}, {"GB", "04/03/2026"}};
  for (const auto& [country, date] : dates) {
    services.SetCountry(country);
    EXPECT_EQ(LocalDateText({2026, 3, 4, 18, 5, 9}), date + " 18:05:09");
  }
}

TEST_F(Localize, TheChoiceComesBeforeTheCountry) {
  constexpr int None = LocalizeManager::NoChoice;
  // With no choice stored the country decides. A stored choice wins over it, as with US and 0, and
  // numbers outside the list, such as 6 and -2, fall back to English.
  const struct {
    const char* country;
    int stored;
    LocalizeManager::LANGUAGE expected;
  } cases[] = {{"JP", None, JAPANESE}, {"cn", None, CHINESE}, {"TW", None, TAIWAN},
               {"KR", None, KOREAN},   {"RU", None, ENGLISH}, {"US", 0, JAPANESE},
               {"JP", 6, ENGLISH},     {"JP", -2, ENGLISH},   {"JP", 5, ENGLISH}};
  for (const auto& each : cases) {
    services.SetCountry(each.country);
    Choose(each.stored);
    EXPECT_EQ(LocalizeManager::NowLanguage, each.expected) << each.country << ' ' << each.stored;
  }
  EXPECT_EQ(services.store.GetInt("LanguageKey"), 1) << "Russian becomes English for good";
  EXPECT_FALSE(services.store.HasUnflushedChanges());

  // The script follows the language as well, so that shared characters are drawn in the right
  // form.
  Choose(3);
  EXPECT_EQ(engine::CurrentScript(), engine::Script::TraditionalChinese);
}

TEST_F(Localize, ReadsEscapesAndTheFirstLineOfAKey) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder.PathOf("Text"));
  // Each line is a key and then one column per language, Japanese first and English second. A
  // written \n becomes a line break and \x a comma, so 1\x000 reads 1,000. The second t5 line is
  // ignored.
  std::ofstream(folder.PathOf("Text/LanguageFile.txt")) << "t5@a@one\\ntwo 1\\x000\nt5@b@second\nt300@c@far";
  engine::Resources::SetFolder(folder.Path());

  EXPECT_EQ(LocalizeManager::Get("t5", ENGLISH), "one\ntwo 1,000");
  EXPECT_EQ(LocalizeManager::Get(LocalizeManager::KEY{300}, ENGLISH), "far");
  // The line has no third column, and a missing text throws just like a missing key.
  EXPECT_THROW(LocalizeManager::Get("t5", CHINESE), std::out_of_range);
  EXPECT_THROW(LocalizeManager::Get("t6", ENGLISH), std::out_of_range);
}

TEST_F(Localize, LabelsAndPicturesFollowTheLanguage) {
  auto& label = Spawn<engine::Text>();
  auto& localize = label.Owner().Add<TextLocalize>(Key::Black);
  localize.help = true;
  auto& image = Spawn<engine::Image>();
  const engine::Sprite japanese = std::make_shared<engine::Texture>(), english = std::make_shared<engine::Texture>();
  // Two pictures serve every language: Korean, number 4, takes the English one.
  image.Owner().Add<ImageLocalize>().spriteArray = {japanese, english};

  const auto show = [&](int language) {
    Choose(language);
    Frames();
    return std::tuple(label.text, label.style.minSize, image.sprite);
  };
  // With help set, languages other than Japanese get a minimum size of 8, which lets longer words
  // shrink to fit.
  EXPECT_EQ(show(0), std::tuple("黒", 0, japanese));
  EXPECT_EQ(show(1), std::tuple("Black", 8, english));
  localize.key = Key::White;
  EXPECT_EQ(show(4), std::tuple("백", 8, english));
  // Set while key still says White, so the number takes precedence.
  localize.intKey = static_cast<int>(Key::Renju);
  // Switching the label off and on makes it read its text at once, with no frame in between.
  localize.SetEnabled(false);
  localize.SetEnabled(true);
  EXPECT_EQ(label.text, LocalizeManager::Get(Key::Renju));
}

TEST_F(Localize, TheOlderSwitchKeepsAChoiceOfItsOwn) {
  LocalizeData::SetLanguage();
  EXPECT_EQ(LocalizeData::LanguageType, LocalizeData::OtherType);
  Spawn<LocalizeData>().ChangeLanguageButton();
  // Read again from the store, the language is still the one the button chose.
  LocalizeData::SetLanguage();
  EXPECT_EQ(LocalizeData::LanguageType, LocalizeData::JapaneseType);
}

TEST_F(Localize, TheShippedFileHasSixTextsForEveryKeyAndNoKeyTwice) {
  std::istringstream file(engine::Resources::LoadText("Text/LanguageFile").value());
  std::set<std::string, std::less<>> keys;
  for (std::string line; std::getline(file, line);) {
    // The key and six languages make seven columns, none of them empty.
    const auto columns = SplitFields(line, '@');
    EXPECT_THAT(columns, testing::AllOf(testing::SizeIs(7), testing::Each(testing::Not(testing::IsEmpty())))) << line;
    EXPECT_TRUE(keys.emplace(columns[0]).second) << line;
  }

  // Code reaches a text by its name, so every name must lead to a line.
  std::ifstream names(TESSIK_SOURCE_DIR "/src/framework/localize/text_keys.h");
  // Without this stop a file that fails to open would give no lines, and the loop would pass
  // without checking anything.
  ASSERT_TRUE(names);
  for (std::string line; std::getline(names, line);) {
    if (!line.starts_with("inline constexpr LocalizeManager::KEY ")) continue;
    // Takes the number after the brace, where stoi stops at the first character that is no digit,
    // and puts a t before it: {300} must lead to t300.
    EXPECT_TRUE(keys.contains("t" + std::to_string(std::stoi(line.substr(line.find('{') + 1))))) << line;
  }
}

}  // namespace
