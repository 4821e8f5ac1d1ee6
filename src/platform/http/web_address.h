#pragma once

#include <string_view>

namespace platform {

// Whether the text begins with "http://" or "https://" and a host, and holds no space or control character.
bool IsWebAddress(std::string_view text);

}  // namespace platform
