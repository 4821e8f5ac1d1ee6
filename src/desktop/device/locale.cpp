/*
 * Reads a locale name from the environment into a language and a country, and finds the language's
 * name in a table. Parse falls back on the defaults of Locale when the name has no usable
 * language.
 */
#include "desktop/device/locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace desktop {
namespace {

struct Language {
  std::string_view code;
  std::string_view name;
  std::string_view home;
};

// Where no home is given, a language without a country leaves the country empty.
constexpr Language Languages[] = {
    {"en", "English", "US"}, {"ja", "Japanese", "JP"}, {"zh", "ChineseSimplified", "CN"},
    {"ko", "Korean", "KR"},  {"ru", "Russian", "RU"},  {"ar", "Arabic"},
    {"cs", "Czech"},         {"da", "Danish"},         {"de", "German"},
    {"el", "Greek"},         {"es", "Spanish"},        {"fi", "Finnish"},
    {"fr", "French"},        {"he", "Hebrew"},         {"hi", "Hindi"},
    {"hu", "Hungarian"},     {"id", "Indonesian"},     {"it", "Italian"},
    {"nb", "Norwegian"},     {"nl", "Dutch"},          {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},       {"sv", "Swedish"},
    {"th", "Thai"},          {"tr", "Turkish"},        {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

Language LanguageOf(std::string_view code) {
  const Language* found = std::ranges::find(Languages, code, &Language::code);
  return found == std::end(Languages) ? Language{.name = "Unknown"} : *found;
}

bool IsLanguageCode(std::string_view text) {
  // The character is taken as unsigned because islower is undefined for negative values.
  return (text.size() == 2 || text.size() == 3) &&
         std::ranges::all_of(text, [](unsigned char c) { return std::islower(c); });
}

bool IsCountryCode(std::string_view text) {
  return text.size() == 2 && std::ranges::all_of(text, [](unsigned char c) { return std::isupper(c); });
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
  // Drops the encoding and the modifier: "ja_JP.UTF-8" becomes "ja_JP".
  name = name.substr(0, name.find_first_of(".@"));
  const std::string_view language = name.substr(0, name.find_first_of("_-"));
  if (!IsLanguageCode(language)) return {};

  // The limit keeps substr from throwing when nothing follows the language: "ja" starts at 2, not
  // 3, and gives an empty text, so the country becomes "JP".
  const std::string_view country = name.substr(std::min(name.size(), language.size() + 1));
  return {std::string(language), std::string(IsCountryCode(country) ? country : LanguageOf(language).home)};
}

Locale Locale::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable that is set but empty is passed over like an unset one.
    if (const char* name = std::getenv(variable); name && *name) return Parse(name);
  }
  return {};
}

std::string Locale::LanguageName() const {
  // The table has one entry for "zh", the simplified script, so these countries are picked out
  // first.
  if (language == "zh" && (country == "TW" || country == "HK" || country == "MO")) return "ChineseTraditional";
  return std::string(LanguageOf(language).name);
}

}  // namespace desktop
