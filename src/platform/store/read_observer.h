#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Hears of each key just before a store looks it up. Tests use it to plant values under keys that they do not know.
void SetStoreReadObserver(std::function<void(std::string_view key)> observer);

}  // namespace platform
