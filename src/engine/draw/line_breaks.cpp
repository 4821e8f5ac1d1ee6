/*
 * Splits a line of UTF-8 text into the pieces between which it may be wrapped. UnbreakablePieces
 * decodes one character at a time and asks of each neighbouring pair whether a break may fall
 * between them. The pieces are views into the line, in order and without gaps, so the text must
 * outlive them.
 */
#include <utf8cpp/utf8.h>

#include "engine/draw/text_layout.h"

namespace engine {
namespace {

constexpr std::u32string_view NeverFirst =
    U"!%),.:;?]}°’”‥…‼⁇⁈⁉℃、。々〉》」』】〕〗〙〜〟ぁぃぅぇぉっゃゅょゎゕゖ゛゜ゝゞァィゥェォッャュョヮヵヶ・ーヽヾ"
    U"！％），．：；？］｝～｡｣､･ｰ·—\u3099\u309A";
constexpr std::u32string_view NeverLast = U"$([{£¥‘“〈《「『【〔〖〘〝＄（［｛｢￡￥";

bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Written without spaces: Han characters, kana and their full-width marks, but not Hangul.
bool IsUnspaced(char32_t c) {
  return (c >= 0x2E80 && c <= 0x312F) || (c >= 0x3190 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // Spaces stay with the piece before them, however many: "a  b" gives "a  " and "b".
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  // Tested before IsUnspaced, whose ranges hold many of these marks and would allow a break beside
  // them.
  if (IsIn(NeverFirst, after) || IsIn(NeverLast, before)) return false;
  return IsUnspaced(before) || IsUnspaced(after) || (before == U'-' && IsLetter(after));
}

// A byte that begins no character counts as one of its own.
char32_t NextCharacter(const char*& at, const char* end) {
  constexpr std::ptrdiff_t LongestCharacter = 4;
  // Four bytes may cut a later character short, so only an error at the very first byte counts.
  if (utf8::find_invalid(at, at + std::min(LongestCharacter, end - at)) != at) return utf8::unchecked::next(at);
  ++at;
  return U'\uFFFD';
}

}  // namespace

std::vector<std::string_view> UnbreakablePieces(std::string_view line) {
  std::vector<std::string_view> pieces;
  const char* start = line.begin();
  char32_t before = 0;
  for (const char* at = start; at != line.end();) {
    const char* here = at;
    const char32_t character = NextCharacter(at, line.end());
    if (here != start && MayBreakBetween(before, character)) {
      pieces.emplace_back(start, here);
      start = here;
    }
    before = character;
  }
  if (start != line.end()) pieces.emplace_back(start, line.end());
  return pieces;
}

}  // namespace engine
