/*
 * Cuts text into pieces and reads strict whole numbers. The pieces are views, so the text must
 * outlive them.
 */
#include "core/text/fields.h"

#include <charconv>

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  while (true) {
    const std::size_t end = text.find(separator);
    fields.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return fields;
    text.remove_prefix(end + 1);
  }
}

std::optional<int> ParseNumber(std::string_view text, int base) {
  int number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base);
  // Reading "12x" stops at the x without an error, so the end must be checked too.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}
