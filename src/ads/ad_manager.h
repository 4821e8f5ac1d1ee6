#pragma once

#include <optional>
#include <vector>

#include "framework/message_pack/master_records.h"

namespace ZolvFramework::Ad {

// Which network has what share of which ad spot.
struct AdInfoesMpo {
  // A stored table may have gaps.
  using Rows = std::vector<std::optional<Api::Shared::Master::AdInfoMpo>>;

  std::optional<Rows> AdInfoes;

  auto Keys() { return std::tie(AdInfoes); }
};

// Draws the network that serves an ad spot, from the server's table, else an earlier run's, else the built-in one.
class AdManager {
 public:
  static constexpr const char* CacheKey = "SsyD6sRMUgUOHnm4qSAVky0f7ty8jaqc";
  static constexpr int NoPublisher = -1;

  static inline AdInfoesMpo DefaultAdInfoMpo;

  // These two throw when the cached table is damaged. It is then deleted, and no table is active.
  static void Initialize(AdInfoesMpo defaultTable);
  static void LoadCache();
  // Makes a table active, for this run and the next. None changes nothing.
  static void SetCache(const std::optional<AdInfoesMpo>& table);

  // Shares are out of 100, and what is left of that is the chance of no ad.
  static int GetAdPublisher(int spot);
  // Shares are out of their sum, so only a spot without any draws no publisher.
  static int ForceGetAdPublisher(int spot);

 private:
  static inline AdInfoesMpo adInfoesMpo_;
};

}  // namespace ZolvFramework::Ad
