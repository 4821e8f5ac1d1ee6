/*
 * Joins, compares, cuts and replaces UTF-8 text. The substring functions count characters, not
 * bytes, and return views into their argument, which must therefore outlive the result. Searching
 * and replacing work on plain bytes, while the comparison decodes both texts first.
 */
#include "framework/helpers/string_custom.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

namespace Zolv::StringCustom {
namespace {

// In UTF-8, the bytes after a character's first have the bits 10 on top.
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

std::u32string UpperCased(std::string_view text) {
  // The process's own locale may know the cases of ASCII alone.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  // Decoding throws on malformed input, so broken sequences are replaced beforehand.
  std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text));
  for (char32_t& each : characters) each = unicode ? towupper_l(each, unicode) : std::towupper(each);
  return characters;
}

// Replaces `marker`, which ends in a number, where no digit follows: "#1" is not the start of "#10".
std::string ReplaceNumbered(std::string_view text, std::string_view marker, std::string_view replacement) {
  std::string result;
  for (size_t found = 0; (found = text.find(marker)) != std::string_view::npos;) {
    const size_t end = found + marker.size();
    const bool isWhole = end == text.size() || text[end] < '0' || text[end] > '9';
    // A marker that is only part of a longer number is copied as it stands, and the search goes on
    // behind it.
    result.append(text.substr(0, found)).append(isWhole ? replacement : marker);
    text.remove_prefix(end);
  }
  return result.append(text);
}

}  // namespace

std::string Append(std::string_view head, std::span<const std::string> texts) {
  // With either part empty the result is empty, not the other part alone.
  return head.empty() || texts.empty() ? "" : std::string(head) + Append(texts);
}

std::string Append(std::span<const std::string> texts) {
  std::string joined;
  for (const std::string& text : texts) joined += text;
  return joined;
}

std::string Append(std::span<const std::any> items) {
  std::string joined;
  for (const std::any& item : items) {
    if (const auto* text = std::any_cast<std::string>(&item)) joined += *text;
    if (const auto* view = std::any_cast<std::string_view>(&item)) joined += *view;
    // Items of other types, and null pointers, add nothing.
    if (const auto* literal = std::any_cast<const char*>(&item); literal && *literal) joined += *literal;
  }
  return joined;
}

bool CompareLikeSize(std::string_view a, std::string_view b) { return UpperCased(a) == UpperCased(b); }

bool HasString(std::string_view text, std::string_view word) {
  // find reports an empty word at position 0, so that case is ruled out first.
  return !word.empty() && text.find(word) != std::string_view::npos;
}

// Each pass takes a first byte and the continuation bytes behind it: one character of "黒a" is
// three bytes. A length beyond the end gives the whole text.
std::string_view SubstringLeft(std::string_view text, size_t length) {
  size_t end = 0;
  for (; length > 0 && end < text.size(); --length) {
    ++end;
    while (end < text.size() && ContinuesCharacter(text[end])) ++end;
  }
  return text.substr(0, end);
}

std::string_view SubstringRight(std::string_view text, size_t length) {
  size_t begin = text.size();
  while (length > 0 && begin > 0) {
    // Going backwards, a character is complete only when its first byte is reached, so only that
    // byte lowers the count.
    if (!ContinuesCharacter(text[--begin])) --length;
  }
  return text.substr(begin);
}

std::string_view SubstringMiddle(std::string_view text, size_t start, size_t length) {
  // Positions start at 1, and 0 is treated alike, which keeps the subtraction from wrapping round.
  // Start 2 and length 1 of "abc" drop "a" and return "b".
  text.remove_prefix(SubstringLeft(text, std::max<size_t>(start, 1) - 1).size());
  return SubstringLeft(text, length);
}

std::string OrderReplace(std::string_view text, std::span<const std::string> replacements) {
  std::string result(text);
  // Each pass works on the result of the one before, so a marker for number 1 brought in by
  // replacement 0 is replaced as well.
  for (size_t i = 0; i < replacements.size(); ++i) {
    // An empty replacement leaves its marker in the text.
    if (!replacements[i].empty())
      result = ReplaceNumbered(result, fmt::format("{}{}", ReplaceWord, i), replacements[i]);
  }
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view word, std::string_view replacement) {
  std::string result;
  // An empty word would be found at once without end, so it leaves the text unchanged.
  while (!word.empty()) {
    const size_t found = text.find(word);
    if (found == std::string_view::npos) break;
    result.append(text.substr(0, found)).append(replacement);
    // The search resumes behind the match and never looks at inserted text, so replacing "a" with
    // "aa" comes to an end.
    text.remove_prefix(found + word.size());
  }
  result.append(text);
  return result;
}

}  // namespace Zolv::StringCustom
