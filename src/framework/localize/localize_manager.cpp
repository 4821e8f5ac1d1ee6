/*
 * Chooses the display language and looks up texts in it. SetLanguage settles NowLanguage and hands
 * the matching script to the engine; Get reads NowLanguage unless a language is given, and loads
 * the file through Init if nothing has yet. The dictionary keeps whole lines, which Get cuts into
 * columns at each call.
 */
#include "framework/localize/localize_manager.h"

#include <stdexcept>
#include <vector>

#include "core/text/fields.h"
#include "engine/draw/text_layout.h"
#include "engine/runtime/resources.h"
#include "framework/android/utility.h"
#include "framework/base/debug.h"
#include "framework/helpers/string_custom.h"

namespace {

using LANGUAGE = LocalizeManager::LANGUAGE;
using enum LocalizeManager::LANGUAGE;
using Zolv::StringCustom::ReplaceAll;

constexpr char ColumnSeparator = '@';

LANGUAGE DeviceLanguage() {
  if (Utility::Japanese()) return JAPANESE;
  if (Utility::Chinese()) return CHINESE;
  if (Utility::Taiwan()) return TAIWAN;
  return Utility::Korean() ? KOREAN : ENGLISH;
}

engine::Script ScriptOf(LANGUAGE language) {
  if (language == CHINESE) return engine::Script::SimplifiedChinese;
  if (language == TAIWAN) return engine::Script::TraditionalChinese;
  // English and Russian share the Japanese script.
  return language == KOREAN ? engine::Script::Korean : engine::Script::Japanese;
}

}  // namespace

void LocalizeManager::SetLanguage() {
  if (Language() == static_cast<int>(RUSSIAN)) {
    Language.Set(static_cast<int>(ENGLISH));
    FlushStore();
  }

  const int choice = Language();
  if (choice == NoChoice) {
    NowLanguage = DeviceLanguage();
  } else {
    // A stored number outside 0 to 5 gives English, so the cast yields a named language.
    NowLanguage = choice >= 0 && choice < LanguageCount ? static_cast<LANGUAGE>(choice) : ENGLISH;
  }
  engine::SetScript(ScriptOf(NowLanguage));
}

void LocalizeManager::Init() {
  if (!KeyDictionary.empty()) return;

  const std::optional<std::string> file = engine::Resources::LoadText("Text/LanguageFile");
  if (!file) throw std::runtime_error("the language file is missing");
  for (const std::string_view line : SplitFields(*file, '\n')) {
    // A line without an "@" becomes its own key, since substr then takes all of it.
    KeyDictionary.emplace(line.substr(0, line.find(ColumnSeparator)), line);
  }
  Debug::Log("Load");
}

std::string LocalizeManager::Get(std::string_view key, LANGUAGE language) {
  if (KeyDictionary.empty()) {
    Debug::Log("ディクショナリーが空なので読み込む");
    Init();
  }

  const auto line = KeyDictionary.find(key);
  if (line == KeyDictionary.end()) throw std::out_of_range(fmt::format("the language file has no line {}", key));
  const std::vector<std::string_view> columns = SplitFields(line->second, ColumnSeparator);
  // Column 0 is the key, so JAPANESE, 0, reads column 1 and KOREAN, 4, reads column 5.
  const size_t column = static_cast<size_t>(language) + 1;
  if (column >= columns.size()) throw std::out_of_range(fmt::format("the text {} has no column {}", key, column));
  return ReplaceAll(ReplaceAll(columns[column], "\\n", "\n"), "\\x", ",");
}

std::string LocalizeManager::Get(KEY key, LANGUAGE language) {
  // KEY{12} becomes "t12".
  return Get(key == KEY::None ? "None" : fmt::format("t{}", static_cast<int>(key)), language);
}
