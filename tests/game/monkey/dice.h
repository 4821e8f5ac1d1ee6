#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

// A test's own chance, apart from the game's. A seed gives the same throws with every standard library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : bits_(seed) {}

  int Below(std::size_t end) { return static_cast<int>(bits_() % end); }
  bool OneIn(int times) { return Below(times) == 0; }
  // From -reach to reach.
  float Within(float reach) { return reach * (static_cast<float>(Below(2001)) / 1000 - 1); }

  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

 private:
  std::mt19937 bits_;
};
