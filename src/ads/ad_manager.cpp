/*
 * Chooses whose ad fills a spot, by a weighted random draw over a table's rows for that spot.
 * Initialize takes the table from the cache, or else the default it was given, and SetCache
 * replaces it both in memory and in the cache.
 */
#include "ads/ad_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/runtime/random.h"
#include "framework/message_pack/cache_converter.h"

namespace ZolvFramework::Ad {
namespace {

struct Share {
  int publisher;
  int percent;
};

auto Converter() { return Utility::CacheConverter<AdInfoesMpo>(AdManager::CacheKey); }

// A missing table gives no shares, and null rows are passed over.
std::vector<Share> SharesOf(const AdInfoesMpo& table, int spot) {
  std::vector<Share> shares;
  if (!table.AdInfoes) return shares;
  for (const auto& row : *table.AdInfoes) {
    if (row && row->spot == spot) shares.push_back({row->publisher, row->percent});
  }
  return shares;
}

// The budget is wide because the server's shares may be any numbers at all.
int Draw(const std::vector<Share>& shares, std::int64_t budget) {
  for (const Share& share : shares) {
    const auto end = static_cast<int>(std::clamp<std::int64_t>(budget, 0, std::numeric_limits<int>::max()));
    if (engine::Random::Range(0, end) < share.percent) return share.publisher;
    // Taking off a share that lost keeps the later ones at their own odds: after 30 of 100, a
    // share of 50 is tried against 70, and 0.7 × 50 / 70 is 50 percent.
    budget -= share.percent;
  }
  return AdManager::NoPublisher;
}

}  // namespace

void AdManager::Initialize(AdInfoesMpo defaultTable) {
  // Must come before LoadCache, which falls back on it.
  DefaultAdInfoMpo = std::move(defaultTable);
  LoadCache();
}

void AdManager::LoadCache() {
  adInfoesMpo_ = {};
  adInfoesMpo_ = Converter().Cache().value_or(DefaultAdInfoMpo);
}

void AdManager::SetCache(const std::optional<AdInfoesMpo>& table) {
  // No table leaves the current one and the cache as they are.
  if (!table) return;
  adInfoesMpo_ = *table;
  Converter().SetCache(table);
}

// Shares that add up to less than 100 leave the rest to NoPublisher.
int AdManager::GetAdPublisher(int spot) { return Draw(SharesOf(adInfoesMpo_, spot), 100); }

// Draws from the sum of the shares instead of 100, so that nothing is left over: 20 and 30 become
// 40 and 60 percent. A spot without rows still gets NoPublisher.
int AdManager::ForceGetAdPublisher(int spot) {
  const std::vector<Share> shares = SharesOf(adInfoesMpo_, spot);
  std::int64_t sum = 0;
  for (const Share& share : shares) sum += share.percent;
  return Draw(shares, sum);
}

}  // namespace ZolvFramework::Ad
