/*
 * Judges an address by its text alone, without decoding or looking anything up.
 */
#include "platform/http/web_address.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool IsWebAddress(std::string_view text) {
  constexpr std::string_view SchemeEnd = "://";
  const std::size_t schemeSize = text.find(SchemeEnd);
  if (schemeSize == std::string_view::npos) return false;

  const auto hasScheme = [&](std::string_view scheme) {
    return std::ranges::equal(text.substr(0, schemeSize), scheme, {}, [](unsigned char c) { return std::tolower(c); });
  };
  const std::string_view rest = text.substr(schemeSize + SchemeEnd.size());
  const bool hasHost = !rest.empty() && rest.find_first_of("/?#:") != 0;
  // Bytes above 0x7f pass, so unencoded UTF-8 is accepted.
  const bool isOneWord = std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == '\x7f'; });
  return (hasScheme("http") || hasScheme("https")) && hasHost && isOneWord;
}

}  // namespace platform
