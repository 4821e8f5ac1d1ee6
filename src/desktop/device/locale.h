#pragma once

#include <string>
#include <string_view>

namespace desktop {

// The user's language and country.
struct Locale {
  // Lower case, such as "ja".
  std::string language = "en";
  // Upper case, such as "JP"; empty when nothing tells it.
  std::string country = "US";

  // Reads "ja_JP.UTF-8" and the like. A language alone stands for its home country where the game speaks it. "C", and
  // whatever else names no language, is American English.
  static Locale Parse(std::string_view name);
  // The locale of messages: the first that is set of LC_ALL, LC_MESSAGES and LANG.
  static Locale FromEnvironment();

  // As platform::Device::SystemLanguage gives it.
  std::string LanguageName() const;
};

}  // namespace desktop
