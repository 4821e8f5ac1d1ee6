#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The game's one source of chance. A seed gives the same numbers on every machine. Main thread only.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  static std::uint64_t Bits();
  // From `least` up to but not including `end`; `least` when there is nothing between them.
  static int Range(int least, int end);
  // Both ends included.
  static float Range(float least, float most);
  // Lower-case hexadecimal digits in groups of 8-4-4-4-12.
  static std::string Guid();
};

}  // namespace engine
