/*
 * Turns bytes into text for the store and back: 7 and 255 become "7,255". An empty key makes Load
 * return nothing and the other two do nothing.
 */
#include "framework/message_pack/cache_converter.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/services.h"

namespace ZolvFramework::Utility {

MessagePack::Bytes CachedBytes::Load() const {
  const std::string text = cacheKey_.empty() ? "" : platform::GetStore().GetString(cacheKey_);
  MessagePack::Bytes bytes;
  if (text.empty()) return bytes;
  const char* const end = text.data() + text.size();
  for (const char* piece = text.data();;) {
    const auto [next, error] = std::from_chars(piece, end, bytes.emplace_back());
    // "300" overflows a byte and is refused, as is an empty piece, so "7,," and "7," both throw.
    if (error != std::errc() || (next != end && *next != CacheSplitKey)) {
      throw MessagePack::FormatError("the cached text holds a piece that is not a byte");
    }
    if (next == end) return bytes;
    piece = next + 1;
  }
}

void CachedBytes::Save(const MessagePack::Bytes& bytes) const {
  if (cacheKey_.empty()) return;
  // Empty bytes give an empty text, which Load takes for nothing stored.
  platform::GetStore().SetString(cacheKey_, fmt::to_string(fmt::join(bytes, {&CacheSplitKey, 1})));
  platform::GetStore().Flush();
}

void CachedBytes::Delete() const {
  if (!cacheKey_.empty()) platform::GetStore().DeleteKey(cacheKey_);
}

}  // namespace ZolvFramework::Utility
