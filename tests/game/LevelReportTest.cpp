/*
 * Pins the exact wording of level result lines, including one-decimal seconds.
 */
#include <gtest/gtest.h>

#include "game/LevelReport.h"

using Orvane::Maplewick::LevelReport;

TEST(LevelReportTest, ResultLinesReadAsPlainSentences) {
    EXPECT_EQ(LevelReport::WonLine(3, 41.24f, 160), "level 3 won in 41.2 s, coins 160");
    EXPECT_EQ(LevelReport::WonLine(12, 7.0f, 0), "level 12 won in 7.0 s, coins 0");
    EXPECT_EQ(LevelReport::LostLine(3, "poison"), "level 3 lost (poison)");
    EXPECT_EQ(LevelReport::LostLine(9, "plant trap"), "level 9 lost (plant trap)");
    // An empty reason drops the parentheses and the space before them as well.
    EXPECT_EQ(LevelReport::LostLine(4, ""), "level 4 lost");
}
