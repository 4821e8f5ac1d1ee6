/*
 * Draws all numbers from one generator, seeded from the system on first use until Seed replaces
 * its state. Both ranges and Guid consume Bits, so the order of calls decides what each gets.
 */
#include "engine/runtime/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }
std::uint64_t Random::Bits() { return Generator()(); }

// The standard's distributions differ between libraries, so both ranges are mapped by hand.
int Random::Range(int least, int end) {
  if (end <= least) return least;
  // Widened first, since the distance can exceed an int: from -2,000,000,000 to 2,000,000,000 it
  // is 4,000,000,000.
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - least);
  return static_cast<int>(least + static_cast<std::int64_t>(Bits() % count));
}

float Random::Range(float least, float most) {
  // A float holds 24-bit integers exactly, and dividing by the largest of them can give exactly 1,
  // so `most` can come up.
  constexpr std::uint64_t Steps = (1 << 24) - 1;
  return least + (most - least) * (static_cast<float>(Bits() & Steps) / Steps);
}

std::string Random::Guid() {
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[Range(0, 16)];
    // Limits this digit to 8, 9, a or b, as a version 4 UUID requires.
    if (digit == 'y') digit = "89ab"[Range(0, 4)];
  }
  return guid;
}

}  // namespace engine
