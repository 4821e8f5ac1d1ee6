/*
 * Copies a key's six texts out of LocalizeManager and shows the one for NowLanguage. FillTexts
 * runs on enabling and when key differs from filledKey_; Show runs in every frame, so a change of
 * language reaches the label without a new lookup.
 */
#include "framework/localize/text_localize.h"

#include <array>

#include "framework/base/debug.h"

namespace {

using KEY = LocalizeManager::KEY;
using LANGUAGE = LocalizeManager::LANGUAGE;

constexpr float SmallestHelpSize = 8;

}  // namespace

void TextLocalize::SetKey(KEY newKey) {
  key = newKey;
  // Otherwise FillTexts would put the old number back over the new key.
  intKey = -1;
  if (key != filledKey_) FillTexts();
  Show();
}

void TextLocalize::OnEnable() {
  FillTexts();
  Show();
}

void TextLocalize::OnFrame() {
  if (key != filledKey_) FillTexts();
  Show();
}

std::string& TextLocalize::TextIn(LANGUAGE language) {
  // Has to keep the order of LANGUAGE, whose value is the index.
  const std::array texts{&japanese, &english, &chinese, &taiwan, &korean, &russian};
  return *texts.at(static_cast<size_t>(language));
}

void TextLocalize::FillTexts() {
  if (!text) text = Owner().Get<engine::Text>();
  if (intKey >= 1 && intKey <= LastIntKey) key = KEY{intKey};
  // Before the lookup, so that a missing line is not reported again in every frame.
  filledKey_ = key;

  if (key == KEY::None || LocalizeManager::Get(key, LANGUAGE::JAPANESE).empty()) {
    Debug::Log("空文字入ってきたから更新しない");
    return;
  }
  for (int language = 0; language < LocalizeManager::LanguageCount; ++language) {
    TextIn(LANGUAGE{language}) = LocalizeManager::Get(key, LANGUAGE{language});
  }
}

void TextLocalize::Show() {
  if (!text) return;
  const LANGUAGE language = LocalizeManager::NowLanguage;
  // Assigned only when different, so an unchanged label is left untouched.
  if (const std::string& wanted = TextIn(language); text->text != wanted) text->text = wanted;
  if (help && (language == LANGUAGE::ENGLISH || language == LANGUAGE::RUSSIAN)) text->style.minSize = SmallestHelpSize;
}
