/*
 * Settles on Japanese or the other language from the stored choice, or from the device when none
 * is stored; the button's toggle is stored and flushed at once.
 */
#include "framework/localize/localize_data.h"

#include "framework/android/utility.h"

void LocalizeData::SetLanguage() {
  const int choice = LanguageSave();
  const bool japanese = choice == NoChoice ? Utility::Japanese() : choice == JapaneseType;
  LanguageType = japanese ? JapaneseType : OtherType;
}

void LocalizeData::ChangeLanguageButton() {
  LanguageType = LanguageType == JapaneseType ? OtherType : JapaneseType;
  LanguageSave.Set(LanguageType);
  FlushStore();
}
