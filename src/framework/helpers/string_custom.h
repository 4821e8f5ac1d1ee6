#pragma once

#include <any>
#include <span>
#include <string>
#include <string_view>

// Operations on UTF-8 text. Lengths and positions count characters, and positions count from 1. A result that is a
// view lies within the text it was taken from.
namespace Zolv::StringCustom {

inline constexpr std::string_view ReplaceWord = "#";

// Empty unless there is both a head and a list of texts.
std::string Append(std::string_view head, std::span<const std::string> texts);
std::string Append(std::span<const std::string> texts);
// Skips the items that are not text.
std::string Append(std::span<const std::any> items);

// Whether they are equal when case is ignored.
bool CompareLikeSize(std::string_view a, std::string_view b);
// False when either is empty.
bool HasString(std::string_view text, std::string_view word);

// Each gives as much as there is.
std::string_view SubstringLeft(std::string_view text, size_t length);
std::string_view SubstringRight(std::string_view text, size_t length);
std::string_view SubstringMiddle(std::string_view text, size_t start, size_t length = std::string_view::npos);

// Replaces "#0" by the first replacement, then "#1" by the second, and so on; "#10" is the eleventh. Empty replacements
// are skipped.
std::string OrderReplace(std::string_view text, std::span<const std::string> replacements);

std::string ReplaceAll(std::string_view text, std::string_view word, std::string_view replacement);

}  // namespace Zolv::StringCustom
