#pragma once

#include <compare>
#include <map>
#include <memory>
#include <set>

#include "engine/draw/pixels.h"

namespace engine {

// Rasterised pictures or glyphs, of which the longest unused go when they outgrow a budget. It also remembers which
// sizes were missed, for that tells what is growing or shrinking, and not worth rasterising, from what is at rest.
class BitmapCache {
 public:
  struct Key {
    std::uintptr_t source = 0;  // The address of a texture or a font face.
    int width = 0;
    int height = 0;
    std::uint32_t variant = 0;  // Which glyph.

    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): it mistakes the 0 compared with.
  };

  // Bitmaps stay where they are until EndFrame.
  const Bitmap* Find(const Key& key);
  // The bitmap of the same source that can best be stretched to the size without looking it, if any can.
  const Bitmap* FindSimilar(const Key& key);
  // `source` is kept as long as the bitmap, so that nothing else can come to have its address.
  const Bitmap& Add(const Key& key, Bitmap bitmap, std::shared_ptr<const void> source = {},
                    std::size_t sourceBytes = 0);

  // What was missed of the same source in the frame before: nothing, the same size, or other sizes only.
  enum class Demand { New, Steady, Changing };
  Demand NoteMiss(const Key& key);

  // What this frame has used stays even beyond the budget, since the next would only rasterise it again.
  void EndFrame(std::size_t budget);

  std::size_t Bytes() const { return bytes_; }
  std::size_t AddedCount() const { return addedCount_; }

 private:
  struct Entry {
    Bitmap bitmap;
    std::shared_ptr<const void> source;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };

  std::map<Key, Entry> entries_;
  std::set<Key> missed_;
  std::set<Key> missedBefore_;
  std::uint64_t frame_ = 0;
  std::size_t bytes_ = 0;
  std::size_t addedCount_ = 0;
};

}  // namespace engine
