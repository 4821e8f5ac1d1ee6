#pragma once

#include <cstdint>

// What a stone makes along one line.
enum class ChainPattern {
  Two,         // one more stone makes a Three
  SleepTwo,    // never counted
  Three,       // one more stone makes a Four
  SleepThree,  // one more stone makes a four of either kind
  Four,        // four in a row that either end completes
  SleepFour,   // any other four, counted once for each point that completes it
  Five,        // exactly five in a row
  OverSix,     // six or more in a row
};

inline constexpr int ChainPatternNum = 8;

// How often one stone makes each pattern, from 0 to 255. The counts share a word, so that a search adds
// and tests them all at once.
class ChainCounts {
 public:
  constexpr ChainCounts() = default;
  constexpr ChainCounts(ChainPattern pattern, int count) { Set(pattern, count); }

  constexpr int operator[](ChainPattern pattern) const { return static_cast<std::uint8_t>(bytes_ >> Shift(pattern)); }
  constexpr void Set(ChainPattern pattern, int count) {
    bytes_ = (bytes_ & ~Mask(pattern)) | (std::uint64_t{static_cast<std::uint8_t>(count)} << Shift(pattern));
  }

  // Whether any of the patterns is there at all.
  template <typename... Patterns>
  constexpr bool Has(Patterns... patterns) const {
    return (bytes_ & (Mask(patterns) | ...)) != 0;
  }

  constexpr ChainCounts& operator+=(ChainCounts other) {
    bytes_ += other.bytes_;
    return *this;
  }

  bool operator==(const ChainCounts&) const = default;

 private:
  static constexpr int Shift(ChainPattern pattern) { return 8 * static_cast<int>(pattern); }
  static constexpr std::uint64_t Mask(ChainPattern pattern) { return std::uint64_t{0xFF} << Shift(pattern); }

  std::uint64_t bytes_ = 0;
};
