#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/web/legacy/tables.h"

// The ad table as it is stored. Each row gives its id, its switch, its first five shares and its five texts, and all
// values of all rows are joined by commas.
namespace Zolv::Android::Ad {

// None when a text holds a comma, which this form cannot carry.
std::optional<std::string> WriteAdTable(const AdTable& table);

// None for the empty text. A number that doesn't parse is 0, and an unfinished last row is dropped.
std::optional<AdTable> ReadAdTable(std::string_view text);

}  // namespace Zolv::Android::Ad
