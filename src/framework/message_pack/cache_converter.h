#pragma once

#include <optional>
#include <string>

#include "framework/message_pack/message_pack.h"

namespace ZolvFramework::Utility {

// Bytes in the store, as decimal numbers between commas. With an empty key nothing is ever kept.
class CachedBytes {
 public:
  static constexpr char CacheSplitKey = ',';

  explicit CachedBytes(std::string cacheKey = {}) : cacheKey_(std::move(cacheKey)) {}

 protected:
  // Empty when nothing is stored. Throws MessagePack::FormatError for a piece that is no byte.
  MessagePack::Bytes Load() const;
  void Save(const MessagePack::Bytes& bytes) const;
  void Delete() const;

 private:
  std::string cacheKey_;
};

// Keeps one MessagePack record from run to run.
template <class T>
class CacheConverter : public CachedBytes {
 public:
  using CachedBytes::CachedBytes;

  // A damaged text is deleted, and then throws MessagePack::FormatError.
  std::optional<T> Cache() const {
    try {
      const MessagePack::Bytes bytes = Load();
      return bytes.empty() ? std::nullopt : MessagePack::Deserialize<T>(bytes);
    } catch (const MessagePack::FormatError&) {
      Delete();
      throw;
    }
  }

  // Stores and flushes a record; none deletes the stored one.
  void SetCache(const std::optional<T>& record) const { record ? Save(MessagePack::Serialize(*record)) : Delete(); }
};

}  // namespace ZolvFramework::Utility
