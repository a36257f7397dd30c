#include <gtest/gtest.h>

#include "GameHarness.h"
#include "levels/LevelChecker.h"
#include "levels/LevelGeometry.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "platform/Camera.h"
#include "platform/MeshRenderer.h"
#include "roots/WaterArea.h"
#include "terrain/DestructibleTerrain.h"
#include "game/LevelLoseState.h"
#include "game/GameManager.h"
#include "roots/InputController.h"
#include "ui/MiniGameTutorial.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;

namespace {
class LevelSceneBuilderTest : public Testing::GameTest {};
}  // namespace

// Every shipped level builds into a scene that runs without errors.
TEST_F(LevelSceneBuilderTest, EveryShippedLevelBuildsAndRunsCleanly) {
    const auto dir = LevelChecker::DefaultLevelDir();
    auto list = LevelList::FromFile(dir / LevelList::FileName, LevelList::FileName);
    ASSERT_TRUE(list.list);
    auto info = std::make_shared<LevelsInfo>();
    for (int n : list.list->SceneNums()) info->levels.push_back({n});
    for (int n : list.list->SceneNums()) {
        SCOPED_TRACE(LevelList::SceneFileName(n));
        auto loaded = LevelLoader::FromFile(dir / LevelList::SceneFileName(n), LevelList::SceneFileName(n));
        ASSERT_TRUE(loaded.Ok());
        const LevelDefinition level = *loaded.level;
        Runtime::RegisterScene("Scene" + std::to_string(n),
                               [level, info](Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });
        log.Clear();
        ASSERT_TRUE(Runtime::LoadSceneNow("Scene" + std::to_string(n)));
        Step(30);
        EXPECT_EQ(log.Count("", LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().back().text);
        auto* terrain = Runtime::FindObjectOfType<DestructibleTerrain>();
        ASSERT_NE(terrain, nullptr);
        EXPECT_EQ(static_cast<int>(terrain->Blocks().size()), level.soil.columns * level.soil.rows);
        EXPECT_EQ(Runtime::FindObjectsOfType<WaterArea>().size(), level.pools.size());
        EXPECT_NE(Camera::Main(), nullptr);
        // The steering input holds the restart button and the mini game's tap hint, hidden
        // until the fruit can be tapped.
        auto* input = Testing::PlayedLevel().steering.Get();
        ASSERT_NE(input, nullptr);
        EXPECT_NE(input->RestartButton(), nullptr);
        ASSERT_NE(input->MiniGameHint(), nullptr);
        ASSERT_NE(input->MiniGameHint()->Hint(), nullptr);
        EXPECT_FALSE(input->MiniGameHint()->Hint()->ActiveInHierarchy());
    }
}

// In a real level the tip reaches a rock the follower is stopped by, so digging into a rock
// crashes the root and loses the level.
TEST_F(LevelSceneBuilderTest, DiggingIntoARockLosesTheLevel) {
    const auto dir = LevelChecker::DefaultLevelDir();
    auto loaded = LevelLoader::FromFile(dir / "Scene5.json", "Scene5.json");
    ASSERT_TRUE(loaded.Ok());
    const LevelDefinition level = *loaded.level;
    ASSERT_FALSE(level.rocks.empty());
    auto info = std::make_shared<LevelsInfo>();
    info->levels.push_back({5});
    Runtime::RegisterScene("Scene5", [level, info](Scene& s) { LevelSceneBuilder::BuildLevel(s, level, info); });
    ASSERT_TRUE(Runtime::LoadSceneNow("Scene5"));
    Step();
    auto screen = [](Vec2 world) {
        Vec3 p = Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        return Vec2(p.x, p.y);
    };
    TapNow(screen({0, -6}));
    StepSeconds(3.0);  // the blend to the gameplay camera has ended: screen points hold still
    // From the tip straight down into the rock below it, at a finger's pace.
    const Vec2 start{level.roots[0].startPoint.x, level.roots[0].startPoint.y};
    const Vec2 rock = LevelGeometry::Centre(level.rocks[0].shape);
    const Vec2 target{start.x, rock.y};
    input->Press(Now(), screen(start));
    for (int i = 1; i <= 60; ++i) input->Move(Now() + i * 0.05, screen(start + (target - start) * (i / 60.0f)));
    StepSeconds(4.0);
    EXPECT_NE(dynamic_cast<LevelLoseState*>(GameManagement::GameManager::CurrentState()), nullptr);
}
