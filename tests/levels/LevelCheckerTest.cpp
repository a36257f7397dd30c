#include "levels/LevelChecker.h"

#include "LevelFixtures.h"

#include <gtest/gtest.h>

using namespace Orvane::Maplewick::Levels;

TEST(LevelCheckerTest, ShippedLevelsHaveNoProblems) {
  const auto lines = LevelChecker::CheckLines(LevelFixtures::LevelDir());
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  EXPECT_TRUE(lines.empty()) << all;
}
