/*
 * Builds trees from level definitions and checks the result in a loaded scene: fruit positions and
 * sizes, the links between objects, and that nothing outlives its level. Load registers a scene
 * that builds the spine, the coin counter and then the tree, loads it and steps one frame. The
 * refusal test calls the builder directly on the active scene instead, to compare the object count
 * before and after the failure.
 */
#include <gtest/gtest.h>

#include "CoinCounter.h"
#include "GameHarness.h"
#include "game/EndLevelMiniGame.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "tree/Branch.h"
#include "tree/Fruit.h"
#include "tree/TreeManager.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using Orvane::Maplewick::GameManagement::TreeManager;
using Orvane::Maplewick::Levels::LevelSceneBuilder;

namespace {

class TreeBuilderTest : public Testing::GameTest {
protected:
    void Load(const Levels::TreeDefinition& tree, const Levels::PotDefinition& pot) {
        auto info = std::make_shared<LevelsInfo>();
        info->levels.push_back({1});
        // The definitions are captured by value because the scene can be loaded again after Load
        // has returned, as the last test does.
        Runtime::RegisterScene("TreeScene", [info, tree, pot](Scene& s) {
            LevelSceneBuilder::BuildSpine(s, info);
            Testing::CoinCounter::Build(s);
            LevelSceneBuilder::BuildTree(s, tree, pot);
        });
        Runtime::LoadSceneNow("TreeScene");
        Step();
    }
};

}  // namespace

TEST_F(TreeBuilderTest, ATreeWithoutFruitIsRefusedBecauseItsMiniGameCouldNeverEnd) {
    Scene& scene = Runtime::ActiveScene();
    size_t before = scene.Objects().size();
    Levels::TreeDefinition tree;
    try {
        LevelSceneBuilder::BuildTree(scene, tree, Levels::PotDefinition{});
        FAIL() << "a fruitless tree was built";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("at least one fruit"), std::string::npos) << e.what();
    }
    EXPECT_EQ(scene.Objects().size(), before);  // nothing half-built is left behind
}

TEST_F(TreeBuilderTest, TheGrownTreeCarriesItsFruitAtTheirOffsetsFromThePot) {
    Levels::TreeDefinition tree;
    tree.targetScale = 1.5f;
    tree.fruit = {{{-1.0f, 2.0f}, 4.0f}, {{0.5f, 3.0f}, 3.0f}};
    Levels::PotDefinition pot;
    pot.position = {2.0f, 1.0f};
    Load(tree, pot);

    TreeManager* manager = TreeManager::Instance();
    ASSERT_EQ(manager->fruitList.size(), 2u);
    ASSERT_EQ(manager->branchList.size(), 1u);
    EXPECT_NE(manager->_treeGrowEffect, nullptr);
    EXPECT_TRUE(EndLevelMiniGame::Exists());
    EXPECT_TRUE(manager->branchList[0]->_body->IsKinematic());
    // The fruit must point at the very Image of the tagged object, not at one like it.
    EXPECT_EQ(manager->fruitList[0]->_coinImage, Runtime::FindWithTag("StartCoin")->GetComponent<Image>());

    manager->Scale(0);
    StepSeconds(1.0);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Vec3 p = manager->fruitList[i]->GetTransform().Position();
        // Offsets count from the pot in world units and are not multiplied by the tree's scale of
        // 1.5. The first fruit ends at (2 - 1, 1 + 2) = (1, 3) and the second at (2.5, 4).
        EXPECT_NEAR(p.x, pot.position.x + tree.fruit[i].offset.x, 1e-4f);
        EXPECT_NEAR(p.y, pot.position.y + tree.fruit[i].offset.y, 1e-4f);
        EXPECT_FLOAT_EQ(manager->fruitList[i]->GetTransform().LocalScale().x, tree.fruit[i].scaleSize);
    }
    EXPECT_EQ(manager->_treeGrowEffect->PlayCount(), 1);
}

TEST_F(TreeBuilderTest, TheTreeAndItsMiniGameBelongToTheirLevelAlone) {
    Levels::TreeDefinition tree;
    tree.fruit = {{{0, 2}, 4}};
    Load(tree, Levels::PotDefinition{});
    // The tokens show whether the old objects are gone without touching them, which a raw pointer
    // could not do after the reload.
    auto firstTree = TreeManager::Instance()->LifeToken();
    auto firstGame = EndLevelMiniGame::Instance()->LifeToken();
    Runtime::LoadSceneNow("TreeScene");
    Step();
    EXPECT_TRUE(firstTree.expired());
    EXPECT_TRUE(firstGame.expired());
    EXPECT_TRUE(TreeManager::Exists());
    // One fruit, not two: the new manager starts its list afresh and takes nothing over from the
    // previous level.
    EXPECT_EQ(TreeManager::Instance()->fruitList.size(), 1u);
    EXPECT_EQ(log.Count("Destroying Object"), 0);
}
