#include <gtest/gtest.h>

#include "GameHarness.h"
#include "levels/LevelChecker.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "platform/Camera.h"
#include "platform/MeshRenderer.h"
#include "roots/WaterArea.h"
#include "terrain/DestructibleTerrain.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;

namespace {
class LevelSceneBuilderTest : public Testing::GameTest {};
}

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
    }
}
