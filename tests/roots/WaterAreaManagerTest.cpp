#include <gtest/gtest.h>

#include "TestHarness.h"
#include "roots/WaterArea.h"
#include "roots/WaterAreaManager.h"

using namespace Engine;
using Orvane::Maplewick::Enums::LiquidType;

namespace {
class WaterAreaManagerTest : public Testing::EngineTest {
protected:
    WaterArea* Pool(LiquidType type) {
        auto* pool = Runtime::CreateObject("Pool")->AddComponent<WaterArea>();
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
    auto& list = WaterAreaManager::Instance()->waterAreas;
    EXPECT_EQ(list, (std::vector<WaterArea*>{water, finish}));

    WaterAreaManager::Instance()->Unsubscribe(poison, 0.8f);  // not listed: nothing changes
    EXPECT_EQ(list.size(), 2u);
    WaterAreaManager::Instance()->Unsubscribe(water, 0.8f);
    EXPECT_EQ(list, (std::vector<WaterArea*>{finish}));
    Runtime::Destroy(&finish->GetGameObject());
    Step();
    EXPECT_TRUE(list.empty());
}

TEST_F(WaterAreaManagerTest, ThePoolListBelongsToItsLevel) {
    int built = 0;
    Runtime::RegisterScene("Level", [&](Scene& s) {
        ++built;
        s.CreateObject("Pool")->AddComponent<WaterArea>();
        s.CreateObject("Pool")->AddComponent<WaterArea>();
    });
    Runtime::LoadSceneNow("Level");
    Step();
    WaterAreaManager* first = WaterAreaManager::Instance();
    EXPECT_EQ(first->waterAreas.size(), 2u);
    Runtime::LoadSceneNow("Level");  // a restart
    Step();
    EXPECT_EQ(built, 2);
    EXPECT_EQ(WaterAreaManager::Instance()->waterAreas.size(), 2u);
    EXPECT_EQ(WaterAreaManager::Instance()->GetGameObject().GetScene(), &Runtime::ActiveScene());
}
