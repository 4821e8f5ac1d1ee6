#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/base/stored.h"

// The display language, and the texts of the language file. A line of that file is a key and its six texts, each after
// an "@"; within a text, \n stands for a line break and \x for a comma.
class LocalizeManager {
 public:
  // In the order of the file's columns.
  enum class LANGUAGE { JAPANESE, ENGLISH, CHINESE, TAIWAN, KOREAN, RUSSIAN };
  static constexpr int LanguageCount = 6;

  // Value N is the line "tN". The values are named in text_keys.h.
  enum class KEY { None };

  static constexpr std::string_view LanguageKey = "LanguageKey";
  static constexpr int NoChoice = -1;

  // The player's choice, which takes effect at SetLanguage.
  static inline const StoredInt Language{std::string(LanguageKey), NoChoice};
  static inline LANGUAGE NowLanguage = LANGUAGE::JAPANESE;
  // Each line of the file by its key. Of two lines with one key, the first counts.
  static inline std::map<std::string, std::string, std::less<>> KeyDictionary;

  // Goes by the player's choice or, without one, by the device's country. Russian is not offered, and gives English.
  static void SetLanguage();

  // Reads the file, once. Throws when it is missing.
  static void Init();

  // These throw std::out_of_range when the file has no such text.
  static std::string Get(std::string_view key, LANGUAGE language = NowLanguage);
  static std::string Get(KEY key, LANGUAGE language = NowLanguage);
};
