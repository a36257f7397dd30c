// The game tells the engine its layer names, sky and liquid property at start-up; the tests
// start the same way, once per test process.
#include <gtest/gtest.h>

#include "core/GameNames.h"

namespace {
class GameNamesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Orvane::Maplewick::GameNames::TellEngine(); }
};
[[maybe_unused]] ::testing::Environment* const kGameNames =
    ::testing::AddGlobalTestEnvironment(new GameNamesEnvironment);
}  // namespace
