#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

// The size that a document's root element gives, by its width and height or else by its view box.
std::optional<Vec2> SvgSize(std::string_view document);

// The same drawing filling exactly `size`, whatever its own proportions. Empty when it gives no size.
std::string StretchedSvg(std::string_view document, PixelSize size);

}  // namespace engine
