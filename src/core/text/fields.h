#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The pieces between the separators, empty ones too: always one more than there are separators.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// The number that is the whole of the text, if it is one and fits.
std::optional<int> ParseNumber(std::string_view text, int base = 10);
