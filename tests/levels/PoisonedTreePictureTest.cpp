// A level lost to poison, as the player sees it: the tree's leaves have come loose and are
// falling beside the pot. The picture is kept in $MAPLEWICK_SHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GameHarness.h"
#include "ScratchDir.h"
#include "ShippedLevels.h"
#include "levels/AutoPlayer.h"
#include "levels/LevelChecker.h"
#include "levels/LevelList.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/Renderer2D.h"
#include "platform/ScriptedInput.h"
#include "platform/Rigidbody.h"
#include "platform/SceneDrawCollector.h"
#include "tree/Leaf.h"
#include "tree/TreeManager.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using namespace Orvane::Maplewick::Levels;

namespace {

class PoisonedTreePictureTest : public Testing::GameTest {};

TEST_F(PoisonedTreePictureTest, LeavesFallFromATreePoisonedByTheRoot) {
    const auto dir = LevelChecker::DefaultLevelDir();
    const auto shipped = Testing::ShippedLevels::Load(false);
    ASSERT_TRUE(shipped.problem.empty()) << shipped.problem;
    std::string poisonScene;
    int poisonIndex = 0;
    for (size_t i = 0; i < shipped.nums.size() && poisonScene.empty(); ++i)
        for (const auto& pool : shipped.levels.at(shipped.nums[i]).pools)
            if (pool.kind == LiquidKind::Poison && poisonScene.empty()) {
                poisonScene = Testing::ShippedLevels::SceneName(shipped.nums[i]);
                poisonIndex = static_cast<int>(i);
            }
    shipped.RegisterScenes();
    ASSERT_FALSE(poisonScene.empty());
    PreferenceStore::SetInt("currentLevel", poisonIndex + 1);
    auto player = std::make_shared<AutoPlayer>(AutoPlayer::FromLevelFolder(dir, true));
    Runtime::SetInputSource(player);
    ASSERT_TRUE(Runtime::LoadSceneNow(poisonScene));
    const double giveUp = Now() + 30;
    while (player->LevelsLost() == 0 && Now() < giveUp) Step(1, 1.0f / 30);
    ASSERT_EQ(player->LevelsLost(), 1);
    Runtime::SetInputSource(std::make_shared<ScriptedInput>());  // nobody taps restart

    auto* tree = Testing::PlayedLevel().tree.Get();
    ASSERT_NE(tree, nullptr);
    std::vector<float> startY;
    for (auto* leaf : tree->stableLeaves) startY.push_back(leaf->GetTransform().Position().y);
    Testing::ScratchDir scratch{"maplewick_poisoned"};
    const char* keep = std::getenv("MAPLEWICK_SHOT_DIR");
    const std::filesystem::path out = keep ? std::filesystem::path(keep) : scratch.Path();
    std::filesystem::create_directories(out);
    auto renderer = Renderer2D::CreateOffscreen(540, 960);
    auto shoot = [&](const char* file) {
        SceneDrawCollector collector;
        DrawList drawList;
        const glm::mat4 camera = collector.Collect(drawList, {540, 960});
        renderer->Draw(drawList, camera);
        EXPECT_TRUE(renderer->SavePng((out / file).string()));
    };
    // Before the fail card opens, the leaves on their way down beside the pot.
    StepSeconds(0.9, 1.0f / 30);
    shoot("poisoned_tree_falling.png");
    StepSeconds(0.3, 1.0f / 30);  // the fail screen opens after 1 s
    for (size_t i = 0; i < startY.size(); ++i) {
        auto* leaf = tree->stableLeaves[i];
        if (leaf->isBush) continue;  // the bush at the foot turns dark where it stands
        EXPECT_FALSE(leaf->_body->IsKinematic()) << "leaf " << i << " still held";
        EXPECT_LT(leaf->GetTransform().Position().y, startY[i] - 0.2f) << "leaf " << i << " did not fall";
    }

    shoot("poisoned_tree.png");
}

}  // namespace
