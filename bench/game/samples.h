/*
 * Keeps durations sorted as they are added, so that a rank is a plain lookup.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Durations in milliseconds, and their ranks.
class Samples {
 public:
  void Add(std::chrono::duration<double, std::milli> taken) {
    sorted_.insert(std::ranges::upper_bound(sorted_, taken.count()), taken.count());
  }

  double Count() const { return static_cast<double>(sorted_.size()); }
  double Median() const { return Percentile(50); }
  // The nearest rank, rounded up: the median of 9 is (450 + 99) / 100 - 1 = 4, the fifth value.
  // Without samples the index wraps round and at() throws.
  double Percentile(std::size_t percent) const { return sorted_.at((sorted_.size() * percent + 99) / 100 - 1); }
  double Longest() const { return Percentile(100); }

 private:
  std::vector<double> sorted_;
};
