#pragma once

#include <fstream>
#include <optional>
#include <string>

namespace Zolv::FileCustom {

// Opens a file for reading and writing, and makes it and its folder if need be. With `force` it starts empty.
// Nothing for an empty path, or one that can't be opened.
std::optional<std::fstream> Create(const std::string& path, bool force = true);

}  // namespace Zolv::FileCustom
