/*
 * Keeps one stored integer for each level, under a key that ends in its number, such as
 * RankingDailySave3; recording replaces the value.
 */
#pragma once

#include <string>

#include "framework/base/stored.h"

// A counter for each computer level, towards a daily ranking.
class RankingTest {
 public:
  static constexpr int CpuLvMax = 10;

  static void RankingDailyRecord(int cpuLevel, int value) { Counter(cpuLevel).Set(value); }
  static int RankingDailyLoad(int cpuLevel) { return Counter(cpuLevel).Get(); }
  static void RankingInitialize() {
    // Levels count from one, up to and including CpuLvMax.
    for (int level = 1; level <= CpuLvMax; ++level) RankingDailyRecord(level, 0);
  }

 private:
  static StoredInt Counter(int cpuLevel) { return StoredInt("RankingDailySave" + std::to_string(cpuLevel)); }
};
