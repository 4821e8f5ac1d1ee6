/*
 * Keeps bitmaps in a map ordered by key, each stamped with the frame that last used it. Find and
 * Add renew the stamp, and EndFrame drops the oldest stamps once the budget is exceeded. EndFrame
 * also makes this frame's misses the ones that NoteMiss compares with, so it belongs after the
 * last painting of each frame.
 */
#include "engine/draw/paint/bitmap_cache.h"

#include <utility>

namespace engine {

const Bitmap* BitmapCache::Find(const Key& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.lastUsed = frame_;
  return &found->second.bitmap;
}

const Bitmap* BitmapCache::FindSimilar(const Key& key) {
  const auto stretch = [](float a, float b) { return std::max(a / b, b / a); };
  // A limit on either side: for a width of 100, a bitmap 60 wide needs 1.67 and will do, one 50
  // wide needs 2 and will not.
  float least = 1.75f;
  const Key* best = nullptr;
  for (auto it = entries_.lower_bound({key.source}); it != entries_.end() && it->first.source == key.source; ++it) {
    const float needed = std::max(stretch(it->first.width, key.width), stretch(it->first.height, key.height));
    if (needed >= least) continue;
    least = needed;
    best = &it->first;
  }
  return best ? Find(*best) : nullptr;
}

const Bitmap& BitmapCache::Add(const Key& key, Bitmap bitmap, std::shared_ptr<const void> source,
                               std::size_t sourceBytes) {
  const std::size_t bytes = sizeof(Key) + sizeof(Entry) + bitmap.Bytes() + sourceBytes;
  Entry& entry = entries_[key];
  // A new entry has 0 bytes, so this serves for adding and replacing alike.
  bytes_ += bytes - entry.bytes;
  ++addedCount_;
  entry = {std::move(bitmap), std::move(source), bytes, frame_};
  return entry.bitmap;
}

BitmapCache::Demand BitmapCache::NoteMiss(const Key& key) {
  // Without the variant, so another glyph of a size missed in the frame before counts as steady.
  const Key size{key.source, key.width, key.height};
  missed_.insert(size);
  if (missedBefore_.contains(size)) return Demand::Steady;
  const auto other = missedBefore_.lower_bound({key.source});
  return other != missedBefore_.end() && other->source == key.source ? Demand::Changing : Demand::New;
}

void BitmapCache::EndFrame(std::size_t budget) {
  if (bytes_ > budget) {
    std::vector<std::pair<std::uint64_t, Key>> byAge;
    byAge.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) byAge.emplace_back(entry.lastUsed, key);
    std::ranges::sort(byAge);
    const std::size_t target = budget - budget / 4;  // With room to spare, so that sorting is rare.
    for (const auto& [lastUsed, key] : byAge) {
      if (bytes_ <= target || lastUsed == frame_) break;
      bytes_ -= entries_.extract(key).mapped().bytes;
    }
  }
  missedBefore_ = std::exchange(missed_, {});
  ++frame_;
}

}  // namespace engine
