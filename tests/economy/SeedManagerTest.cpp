#include <gtest/gtest.h>

#include "TestHarness.h"
#include "economy/SeedManager.h"

using namespace Engine;
using Orvane::Maplewick::SeedManager;

namespace {
class SeedManagerTest : public Testing::EngineTest {};
}  // namespace

TEST_F(SeedManagerTest, AWinStoresOnlyTheFirstCollectedSeedNotYetStored) {
    struct Case {
        const char* name;
        bool flags[3];
        int stored[3];
        int expected[3];
    };
    const Case cases[] = {
        {"nothing collected", {false, false, false}, {0, 0, 0}, {0, 0, 0}},
        {"first collected", {true, false, false}, {0, 0, 0}, {1, 0, 0}},
        {"first stored earlier, second collected", {true, true, false}, {1, 0, 0}, {1, 1, 0}},
        {"flags on two unstored slots: only one is stored", {true, true, false}, {0, 0, 0}, {1, 0, 0}},
        {"third completes the set", {true, true, true}, {1, 1, 0}, {1, 1, 1}},
        {"all stored already", {true, true, true}, {1, 1, 1}, {1, 1, 1}},
    };
    const char* keys[3] = {"FirstSeedUnlock", "SecondSeedUnlock", "ThirdSeedUnlock"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceStore::DeleteAll();
        for (int i = 0; i < 3; ++i) PreferenceStore::SetInt(keys[i], c.stored[i]);
        auto* seeds = Runtime::CreateObject("Seeds")->AddComponent<SeedManager>();
        seeds->isFirstUnlocked = c.flags[0];
        seeds->isSecondUnlocked = c.flags[1];
        seeds->isThirdUnlocked = c.flags[2];
        seeds->CheckSeedData();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(PreferenceStore::GetInt(keys[i], 0), c.expected[i]) << keys[i];
        Runtime::Destroy(&seeds->GetGameObject());
        Step();
    }
}
