#pragma once

#include <optional>
#include <string>

namespace engine {

struct FontLocation {
  std::string file;
  int index = 0;  // Within a collection.
};

// Asks fontconfig for an installed font. One that is missing is named on the log, once, and the nearest is given.
std::optional<FontLocation> FindFont(const std::string& family, bool bold);

}  // namespace engine
