#pragma once

#include <cstdint>
#include <functional>

// A source of chance: gives a whole number from `min` up to but not including `max`.
using RandomRange = std::function<int(int min, int max)>;

// A RandomRange that gives the same numbers for a seed with every compiler and library (SplitMix64).
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed = 0) : state_(seed) {}

  int operator()(int min, int max) { return min + static_cast<int>(Next() % static_cast<std::uint64_t>(max - min)); }

 private:
  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  std::uint64_t state_;
};

// The weaker players' own dice: xorshift128 on 64-bit words. It has no seed, so every new player rolls alike.
class Xor128 {
 public:
  std::uint64_t operator()() {
    std::uint64_t t = x_ ^ x_ << 11;
    t ^= t >> 8;
    x_ = y_;
    y_ = z_;
    z_ = w_;
    return w_ ^= w_ >> 19 ^ t;
  }

 private:
  std::uint64_t x_ = 123'456'789;
  std::uint64_t y_ = 362'436'069;
  std::uint64_t z_ = 521'288'629;
  std::uint64_t w_ = 88'675'123;
};
