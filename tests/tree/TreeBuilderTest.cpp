/*
 * Builds whole trees through the level scene builder and checks what comes out: a refused
 * definition, fruit positions, lifetime across a reload, and the look of each tree kind. Most
 * tests go through Load, which registers a scene from a tree and a pot definition, loads it and
 * steps once; they then reach the tree through the played level and advance time until the growth
 * or pop-in is over.
 */
#include <gtest/gtest.h>

#include "CoinCounter.h"
#include "GameHarness.h"
#include "game/EndLevelMiniGame.h"
#include "levels/LevelSceneBuilder.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "core/GameNames.h"
#include "platform/MeshFilter.h"
#include "platform/MeshRenderer.h"
#include "platform/Mesh.h"
#include "tree/Branch.h"
#include "tree/Bush.h"
#include "tree/Flower.h"
#include "tree/TreeBuilder.h"
#include "tree/Fruit.h"
#include "tree/Leaf.h"
#include "platform/GameObject.h"
#include "tree/TreeManager.h"

using namespace Engine;
using namespace Orvane::Maplewick;
using Orvane::Maplewick::GameManagement::TreeManager;
using Orvane::Maplewick::Levels::LevelSceneBuilder;

namespace {

class TreeBuilderTest : public Testing::GameTest {
protected:
    // The scene callback holds its own copies of the definitions and shares the level info, so the
    // scene can be loaded again by name after this method has returned. The closing step gives the
    // new objects their first frame before a test looks at them.
    void Load(const Levels::TreeDefinition& tree, const Levels::PotDefinition& pot) {
        auto info = std::make_shared<LevelsInfo>();
        info->levels.push_back({1});
        Runtime::RegisterScene("TreeScene", [info, tree, pot](Scene& s) {
            LevelSceneBuilder::BuildSpine(s, info);
            Testing::CoinCounter::Build(s);
            LevelSceneBuilder::BuildTree(s, Testing::PlayedLevel(), tree, pot);
        });
        Runtime::LoadSceneNow("TreeScene");
        Step();
    }
};

}  // namespace

TEST_F(TreeBuilderTest, ATreeWithoutFruitIsRefusedBecauseItsMiniGameCouldNeverEnd) {
    Scene& scene = Runtime::ActiveScene();
    CoreFramework::LevelContext& level = Testing::PlayedLevel();
    // Counted before the attempt, so an object created ahead of the throw and left behind would
    // show up as a difference.
    size_t before = scene.Objects().size();
    Levels::TreeDefinition tree;
    try {
        LevelSceneBuilder::BuildTree(scene, level, tree, Levels::PotDefinition{});
        // FAIL records the failure and returns from the test; it does not raise an EngineError, so
        // the catch below cannot take it for the expected refusal.
        FAIL() << "a fruitless tree was built";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("at least one fruit"), std::string::npos) << e.what();
    }
    EXPECT_EQ(scene.Objects().size(), before);  // nothing half-built is left behind
}

TEST_F(TreeBuilderTest, TheGrownTreeCarriesItsFruitAtTheirOffsetsFromThePot) {
    Levels::TreeDefinition tree;
    // A target scale other than 1 shows that growing the tree stretches neither the fruit's
    // offsets nor their own scale.
    tree.targetScale = 1.5f;
    tree.fruit = {{{-1.0f, 2.0f}, 4.0f}, {{0.5f, 3.0f}, 3.0f}};
    Levels::PotDefinition pot;
    // With the pot at (2, 1), the offsets (-1, 2) and (0.5, 3) put the fruit at (1, 3) and (2.5,
    // 4) in world space.
    pot.position = {2.0f, 1.0f};
    Load(tree, pot);

    TreeManager* manager = Testing::PlayedLevel().tree.Get();
    ASSERT_EQ(manager->fruitList.size(), 2u);
    ASSERT_EQ(manager->branchList.size(), 3u);  // the trunk and two side branches
    EXPECT_NE(manager->_treeGrowEffect, nullptr);
    EXPECT_TRUE(Testing::PlayedLevel().miniGame);
    EXPECT_TRUE(manager->branchList[0]->_body->IsKinematic());
    EXPECT_EQ(manager->fruitList[0]->_coinImage, Runtime::FindWithTag("StartCoin")->GetComponent<Image>());

    // Starts the growth; the second that follows lets it finish, since positions and scales are
    // compared with their final values.
    manager->Scale(0);
    StepSeconds(1.0);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Vec3 p = manager->fruitList[i]->GetTransform().Position();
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
    // The tokens can still be asked after their owners are destroyed, which a raw pointer to the
    // old tree or mini-game could not.
    auto firstTree = Testing::PlayedLevel().tree.Get()->LifeToken();
    auto firstGame = Testing::PlayedLevel().miniGame.Get()->LifeToken();
    Runtime::LoadSceneNow("TreeScene");
    Step();
    EXPECT_TRUE(firstTree.expired());
    EXPECT_TRUE(firstGame.expired());
    EXPECT_TRUE(Testing::PlayedLevel().tree);
    EXPECT_EQ(Testing::PlayedLevel().tree.Get()->fruitList.size(), 1u);
    EXPECT_EQ(log.Count("Destroying Object"), 0);
}

// Every tree was one trunk, three leaves and fruit, only the fruit's colour following the kind:
// each kind has its own crown, leaves, blossoms and fruit, a bush at its foot, and the model
// pops in at the start, its blossoms opening once it stands.
TEST_F(TreeBuilderTest, EachKindHasItsOwnShapeAndColoursAndPopsInWithItsBlossoms) {
    // What one kind looked like once it stood. The crown is measured over the tree's leaves
    // without those of the bush, and crownTop starts at 0, so only heights above that count.
    struct Seen {
        float crownWidth = 0, crownTop = 0;
        Color leaf, blossom, fruit;
        float fruitAspect = 0;
    };
    std::vector<Seen> kinds;
    for (Levels::TreeKind kind :
         {Levels::TreeKind::Apple, Levels::TreeKind::Orange, Levels::TreeKind::Pear, Levels::TreeKind::Cherry}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Levels::TreeDefinition tree;
        tree.kind = kind;
        tree.fruit = {{{0, 2}, 4}};
        // Reloads the same scene name for each kind, so the searches by name and type below find
        // this kind's objects and not the previous ones.
        Load(tree, Levels::PotDefinition{});
        GameObject* model = Runtime::Find("TreeModel");
        ASSERT_NE(model, nullptr);
        EXPECT_LT(model->GetTransform().LocalScale().x, 0.1f);  // it pops in
        std::vector<TreeComponent::Flower*> blossoms = Runtime::FindObjectsOfType<TreeComponent::Flower>();
        ASSERT_GE(blossoms.size(), 3u);
        // The two waits add up to the blossom delay plus 0.8 s: the first ends 0.2 s before the
        // blossoms open, the second leaves them 0.8 s to reach full size.
        StepSeconds(TreeBuilder::kBlossomDelay - 0.2);
        EXPECT_LT(blossoms[0]->GetTransform().LocalScale().x, 0.1f);  // still a bud
        StepSeconds(1.0);
        EXPECT_NEAR(model->GetTransform().LocalScale().x, 1.0f, 1e-3f);
        for (auto* b : blossoms) EXPECT_NEAR(b->GetTransform().LocalScale().x, 1.0f, 1e-3f);
        ASSERT_NE(Runtime::FindObjectOfType<TreeComponent::Bush>(), nullptr);
        int bushLeaves = 0;
        Seen seen;
        // Extreme starting values, so the first crown leaf replaces both and a single leaf gives a
        // width of 0.
        float left = 1e9f, right = -1e9f;
        for (auto* leaf : Testing::PlayedLevel().tree.Get()->stableLeaves) {
            // Bush leaves sit in the same list as the crown's, so they are counted here and kept
            // out of the measurements.
            if (leaf->isBush) {
                ++bushLeaves;
                continue;
            }
            const Vec3 p = leaf->GetTransform().Position();
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            seen.crownTop = std::max(seen.crownTop, p.y);
            // Each crown leaf overwrites the colour, so the last one in the list stands for its
            // kind.
            seen.leaf = leaf->GetGameObject().GetComponent<MeshRenderer>()->GetMaterial().GetColor(
                GameNames::MaterialProperties::BaseColor);
        }
        EXPECT_GE(bushLeaves, 2);
        seen.crownWidth = right - left;
        seen.blossom = blossoms[0]->GetGameObject().GetComponent<MeshRenderer>()->GetMaterial().GetColor(
            GameNames::MaterialProperties::BaseColor);
        auto* fruit = Testing::PlayedLevel().tree.Get()->fruitList.front();
        seen.fruit = fruit->_meshRenderer->GetMaterial().GetColor(GameNames::MaterialProperties::BaseColor);
        const auto& mesh = fruit->GetGameObject().GetComponent<MeshFilter>()->GetMesh();
        float w = 0, h = 0;
        // Measures how far the mesh reaches from its origin towards positive x and y only. A reach
        // of 0.6 up and 0.5 sideways would give an aspect of 1.2.
        for (const Vec3& v : mesh->vertices) w = std::max(w, v.x), h = std::max(h, v.y);
        seen.fruitAspect = h / w;
        kinds.push_back(seen);
    }
    // No two kinds share their crown's shape, their leaves' and blossoms' colours and their fruit.
    for (size_t a = 0; a < kinds.size(); ++a)
        for (size_t b = a + 1; b < kinds.size(); ++b) {
            SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
            // Crowns count as the same only if both width and top differ by less than 0.05, so a
            // clear difference in either is enough to tell two kinds apart.
            const bool sameCrown = std::abs(kinds[a].crownWidth - kinds[b].crownWidth) < 0.05f &&
                                   std::abs(kinds[a].crownTop - kinds[b].crownTop) < 0.05f;
            EXPECT_FALSE(sameCrown);
            EXPECT_FALSE(kinds[a].fruit == kinds[b].fruit);
            // Two kinds may share a leaf colour or a blossom colour, but not both at once.
            EXPECT_FALSE(kinds[a].leaf == kinds[b].leaf && kinds[a].blossom == kinds[b].blossom);
        }
    // Index 2 is the pear because the results are stored in the order of the loop's list of kinds.
    EXPECT_GT(kinds[2].fruitAspect, 1.2f);  // a pear is longer than wide
}
