/*
 * Checks the level context as a set of service slots that components read while they run. A filled
 * slot hands out its service; one that is empty, or whose object has been destroyed, throws
 * KeyNotFoundError when used through its arrow. The scene tests load scenes through the runtime
 * and show that a level scene has a context with default flags, while the boot scene has none.
 */
#include "core/LevelContext.h"

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "economy/CoinManager.h"
#include "platform/Scene.h"

using namespace Engine;
using CoreFramework::LevelContext;

namespace {
// The slot is used before the increment, so a throw from an empty slot leaves reached at 0.
struct AsksForMissing : Component {
    explicit AsksForMissing(LevelContext& level) : level(level) {}
    LevelContext& level;
    int reached = 0;
    void Update() override {
        level.coins->TotalCoins();
        ++reached;
    }
};
struct Counter : Component {
    int n = 0;
    void Update() override { ++n; }
};

class LevelContextTest : public Testing::GameTest {};
}  // namespace

TEST_F(LevelContextTest, ASlotHandsOutTheServiceItWasGivenUntilItsObjectGoes) {
    LevelContext& level = Testing::PlayedLevel();
    GameObject* obj = Runtime::CreateObject("CoinManager");
    auto* wallet = obj->AddComponent<CoreFramework::CoinManager>();
    level.coins.Set(wallet);
    EXPECT_EQ(level.coins.Get(), wallet);
    EXPECT_EQ(&*level.coins, wallet);
    Runtime::Destroy(obj);
    // The slot is read only after a frame has run, so nothing is claimed about it straight after
    // Destroy.
    Step();
    EXPECT_EQ(level.coins.Get(), nullptr);
    EXPECT_FALSE(level.coins);
    // Get and the bool test report an empty slot quietly; the arrow throws.
    EXPECT_THROW(level.coins->TotalCoins(), KeyNotFoundError);
}

TEST_F(LevelContextTest, AMissingServiceIsNamedAndEndsOnlyThatCallback) {
    LevelContext& level = Testing::PlayedLevel();
    try {
        level.ui->CurrentScreen();
        ADD_FAILURE() << "an empty slot answered";
    } catch (const KeyNotFoundError& e) {
        EXPECT_NE(std::string(e.what()).find("UIManager"), std::string::npos) << e.what();
    }
    auto* asker = Runtime::CreateObject("a")->AddComponent<AsksForMissing>(level);
    auto* counter = Runtime::CreateObject("b")->AddComponent<Counter>();
    Step(2);
    // The throw does not remove asker: it is called in both frames and fails in both, hence two
    // log entries, while counter still gets its two updates.
    EXPECT_EQ(asker->reached, 0);
    EXPECT_EQ(counter->n, 2);
    EXPECT_EQ(log.Count("The level has no CoinManager", LogLevel::Error), 2);
}

TEST_F(LevelContextTest, EveryLevelSceneHasItsOwnContextWithFreshFlags) {
    RegisterLevels({1});
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene1"));
    LevelContext* first = LevelContext::Active();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LevelContext::InScene(Runtime::ActiveScene()), first);
    EXPECT_NE(first->levels.Get(), nullptr);
    EXPECT_NE(first->ui.Get(), nullptr);
    EXPECT_NE(first->flow, nullptr);
    // A bonus level left half played must not make the next attempt a bonus level.
    first->flags.isBonusLevel = true;
    first->flags.willCollapse = false;
    first->flags.isMovementFree = true;
    first->flags.isMiniGamePlayable = true;
    // first belongs to the attempt being replaced, so from here on only the context fetched afresh
    // is read.
    first->levels->RestartLevel();
    Step();
    LevelContext* again = LevelContext::Active();
    ASSERT_NE(again, nullptr);
    // The expected values come from a default-built PlayFlags, so changing a default does not
    // break this test.
    const CoreFramework::PlayFlags defaults;
    EXPECT_EQ(again->flags.isBonusLevel, defaults.isBonusLevel);
    EXPECT_EQ(again->flags.willCollapse, defaults.willCollapse);
    EXPECT_EQ(again->flags.isMovementFree, defaults.isMovementFree);
    EXPECT_EQ(again->flags.isMiniGamePlayable, defaults.isMiniGamePlayable);
}

TEST_F(LevelContextTest, TheBootSceneHasNoLevel) {
    RegisterLevels({1});
    ASSERT_TRUE(Runtime::LoadSceneNow(Orvane::Maplewick::Levels::LevelSceneBuilder::kBootScene));
    EXPECT_EQ(LevelContext::Active(), nullptr);
}
