/*
 * Checks which pools enter the level's pool list, how they leave it and that a reload starts a new
 * list. Pools are made after the manager, because they register with it through the level, and the
 * list is read after a step. Leaving is tried both through Unsubscribe and through destruction.
 */
#include <gtest/gtest.h>

#include "TestHarness.h"
#include "roots/WaterArea.h"
#include "roots/WaterAreaManager.h"

using namespace Engine;
using Orvane::Maplewick::Enums::LiquidType;

namespace {
class WaterAreaManagerTest : public Testing::EngineTest {
protected:
    /// The level's pool list, made with the first pool.
    static void Manager() {
        auto& level = Testing::PlayedLevel();
        // Creates the manager only while the slot is empty, so all pools of one test share it and
        // a reloaded scene gets a new one.
        if (!level.pools)
            level.pools.Set(Runtime::CreateObject("WaterAreaManager")->AddComponent<WaterAreaManager>(level));
    }
    WaterArea* Pool(LiquidType type) {
        Manager();
        auto* pool = Runtime::CreateObject("Pool")->AddComponent<WaterArea>(Testing::PlayedLevel());
        // The type is set before the step after which the list is read, so poison can be told
        // apart and left out.
        pool->Configure({type, nullptr, nullptr});
        return pool;
    }
};
}  // namespace

TEST_F(WaterAreaManagerTest, PoolsRegisterWhenFirstActiveExceptPoison) {
    WaterArea* water = Pool(LiquidType::Water);
    WaterArea* poison = Pool(LiquidType::Poison);
    WaterArea* finish = Pool(LiquidType::FinishWater);
    Step();
    // A reference, so the checks below see each removal without fetching the list again.
    auto& list = Testing::PlayedLevel().pools.Get()->waterAreas;
    EXPECT_EQ(list, (std::vector<WaterArea*>{water, finish}));

    Testing::PlayedLevel().pools.Get()->Unsubscribe(poison, 0.8f);  // not listed: nothing changes
    EXPECT_EQ(list.size(), 2u);
    Testing::PlayedLevel().pools.Get()->Unsubscribe(water, 0.8f);
    EXPECT_EQ(list, (std::vector<WaterArea*>{finish}));
    Runtime::Destroy(&finish->GetGameObject());
    Step();
    EXPECT_TRUE(list.empty());
}

TEST_F(WaterAreaManagerTest, ThePoolListBelongsToItsLevel) {
    int built = 0;
    Runtime::RegisterScene("Level", [&](Scene& s) {
        ++built;
        Manager();
        s.CreateObject("Pool")->AddComponent<WaterArea>(Testing::PlayedLevel());
        s.CreateObject("Pool")->AddComponent<WaterArea>(Testing::PlayedLevel());
    });
    Runtime::LoadSceneNow("Level");
    Step();
    WaterAreaManager* first = Testing::PlayedLevel().pools.Get();
    EXPECT_EQ(first->waterAreas.size(), 2u);
    Runtime::LoadSceneNow("Level");  // a restart
    Step();
    EXPECT_EQ(built, 2);
    // Two pools and not four: those of the replaced scene are not carried over. The manager is
    // fetched from the slot again because first belonged to that scene.
    EXPECT_EQ(Testing::PlayedLevel().pools.Get()->waterAreas.size(), 2u);
    EXPECT_EQ(Testing::PlayedLevel().pools.Get()->GetGameObject().GetScene(), &Runtime::ActiveScene());
}
