/*
 * Checks that static values go back to their first state at the right moments. Two counters are
 * registered at namespace scope, one per StaticScope, next to statics that the engine and game
 * own. One test changes them and runs the fixture's TearDown and SetUp by hand, as between two
 * tests; the other loads a scene, which resets the Level counter and leaves the Process one.
 */
#include "core/StaticRegistry.h"

#include <gtest/gtest.h>

#include "TestHarness.h"
#include "core/SavingManager.h"
#include "core/LevelContext.h"
#include "terrain/TouchUtility.h"

using namespace Engine;
using CoreFramework::StaticRegistry;
using CoreFramework::StaticScope;
using Orvane::Maplewick::SavingManager;

namespace {
int g_levelValue = 0;
int g_processValue = 0;
// Initialising a constant is what lets Register run at namespace scope, before the tests start; a
// scene test asserts the result.
const bool kLevelRegistered =
    StaticRegistry::Register("test level value", StaticScope::Level, [] { g_levelValue = 0; });
const bool kProcessRegistered =
    StaticRegistry::Register("test process value", StaticScope::Process, [] { g_processValue = 0; });

class StaticRegistryTest : public Testing::EngineTest {};
}  // namespace

TEST_F(StaticRegistryTest, WhatOneTestSetsIsBackToItsFirstValueInTheNext) {
    const std::string defaultSavePath = SavingManager::GetFilePath("progress");
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> isFirstValue;
    };
    const Case cases[] = {
        {"touch switch", [] { TouchUtility::Enabled = false; }, [] { return TouchUtility::Enabled; }},
        {"save folder", [] { SavingManager::SetDataDirectory("/elsewhere"); },
         [&] { return SavingManager::GetFilePath("progress") == defaultSavePath; }},
        {"level static", [] { g_levelValue = 3; }, [] { return g_levelValue == 0; }},
        {"process static", [] { g_processValue = 4; }, [] { return g_processValue == 0; }},
    };
    // All changes come before the checks, and each must be seen to take effect, or the final loop
    // could pass without any reset.
    for (const Case& c : cases) c.change();
    for (const Case& c : cases) EXPECT_FALSE(c.isFirstValue()) << c.name << " did not change";
    // What the harness runs between two tests.
    TearDown();
    SetUp();
    for (const Case& c : cases) EXPECT_TRUE(c.isFirstValue()) << c.name;
}

TEST_F(StaticRegistryTest, ASceneLoadPutsBackLevelStaticsAndKeepsProcessOnes) {
    ASSERT_TRUE(kLevelRegistered && kProcessRegistered);
    // -1 is neither the reset 0 nor the 5 set below, so a builder that never ran also fails.
    int builtWith = -1;
    Runtime::RegisterScene("Next", [&](Scene&) { builtWith = g_levelValue; });
    g_levelValue = 5;
    g_processValue = 6;
    ASSERT_TRUE(Runtime::LoadSceneNow("Next"));
    EXPECT_EQ(builtWith, 0);  // put back before the new scene was built
    EXPECT_EQ(g_processValue, 6);
    const auto levelNames = StaticRegistry::Names(StaticScope::Level);
    EXPECT_NE(std::find(levelNames.begin(), levelNames.end(), "test level value"), levelNames.end());
}
