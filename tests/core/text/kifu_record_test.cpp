/*
 * Checks that a record and its underscore-separated text convert both ways, and that damaged text
 * yields no record.
 */
#include "core/text/kifu_record.h"

#include <gtest/gtest.h>

#include "core/positions.h"

namespace {

TEST(KifuRecord, SurvivesItsText) {
  KifuRecord record{"初勝利", 0, 4, 1, 2, 3, 1, "5/17/2026 9:41:00 PM", {{7, 7}, {14, 0}, {6, 10}}};
  // Moves are joined by # and each coordinate is one hexadecimal digit, so {14, 0} becomes E0 and
  // {6, 10} becomes 6A.
  EXPECT_EQ(ComposeKifu(record), "初勝利_0_4_1_2_3_1_5/17/2026 9:41:00 PM_77#E0#6A");
  EXPECT_EQ(ParseKifu(ComposeKifu(record)), record);
  EXPECT_EQ(ParseKifu(ComposeKifu({})), KifuRecord());
}

TEST(KifuRecord, AnUnderscoreInANameIsStoredAsASpace) {
  EXPECT_EQ(ComposeKifu({.name = "_a_b"}), " a b_0_0_0_0_0_0__");
  EXPECT_EQ(RenameKifu("old_1_2_0_1_1_0_today_77", "new_name"), "new name_1_2_0_1_1_0_today_77");
  EXPECT_EQ(RenameKifu("damaged", "new"), "new");
}

TEST(KifuRecord, DamageIsReported) {
  for (const char* text : {"", "n_0_4_1_1_1_0_today", "a_b_0_4_1_1_1_0_today_77", "n_0_9_1_1_1_0_today_77",
                           "n_0_-1_1_1_1_0_today_77", "n_0_4_1_1_99999999999_0_today_77"}) {
    EXPECT_FALSE(ParseKifu(text)) << text;
  }
  // E is the highest digit accepted, so F7 fails although F is hexadecimal; 77#88#77 fails because
  // a point is played twice.
  for (const char* moves : {"7F", "F7", "77#88#77", "7", "778", "77#", "77##88", "-1", "7G", "\xFF\xFF"}) {
    EXPECT_FALSE(ParseKifu(std::string("n_0_4_1_1_1_0_today_") + moves)) << moves;
  }
}

}  // namespace
